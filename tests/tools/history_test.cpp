// The firm's history: recorded every week without changing the game, kept beside the saved
// game, and never in the way of a load.
#include "core/history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/calendar.h"
#include "files/history_file.h"
#include "files/saved_game.h"
#include "sim/new_game.h"
#include "sim/save_dialogue.h"
#include "sim/turn.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "tools/autoplay/auto_frontend.h"
#include "tools/autoplay/play_game.h"
#include "tools/autoplay/strategy.h"

namespace kbx {
namespace {

using test::TempFolder;

void CopyShippedData(const TempFolder& dir) {
  std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
}

// One seeded game played by an automatic player, week by week.
struct PlayedGame {
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  std::unique_ptr<autoplay::Strategy> strategy;
  std::unique_ptr<autoplay::AutoFrontend> frontend;

  PlayedGame(const std::filesystem::path& folder, uint64_t seed, const char* skill,
             const char* strategyName, bool recordHistory) {
    state->session.folder = folder;
    state->rng.Seed(seed);
    state->session.skillOverride = skill;
    state->session.writeHallOfFame = false;
    state->session.recordHistory = recordHistory;
    strategy = autoplay::MakeStrategy(strategyName);
    frontend = std::make_unique<autoplay::AutoFrontend>(*state, *strategy);
    InitGame(*state, *frontend);
  }

  // False once the firm is bankrupt.
  bool PlayWeek() {
    strategy->PlayWeek(*state);
    return EndOfTurn(*state, *frontend) == TurnResult::kContinue;
  }
};

TEST(History, SeededGamesGiveTheSameSavedGameWithTheHistoryAsWithout) {
  TempFolder plain, recorded;
  CopyShippedData(plain);
  CopyShippedData(recorded);
  struct Case {
    uint64_t seed;
    const char* skill;
    const char* strategy;
  };
  for (const Case& c :
       {Case{5, "<NORMAL>", "steady"}, Case{8, "<EASY>", "greedy"}, Case{13, "<HARD>", "greedy"}}) {
    SCOPED_TRACE(std::string(c.skill) + " " + c.strategy + " seed " + std::to_string(c.seed));
    PlayedGame without(plain.path(), c.seed, c.skill, c.strategy, false);
    PlayedGame with(recorded.path(), c.seed, c.skill, c.strategy, true);
    for (int week = 1; week <= 4 * 48; ++week) {
      const bool goesOn = without.PlayWeek();
      ASSERT_EQ(with.PlayWeek(), goesOn);
      // The history is written beside the save now and then, as a player saves.
      if (week % 20 == 0) {
        ASSERT_TRUE(SaveGame(*with.state));
        ASSERT_TRUE(SaveHistory(*with.state));
        ASSERT_TRUE(SaveGame(*without.state));
      }
      ASSERT_EQ(SavedGameText(*with.state), SavedGameText(*without.state)) << "week " << week;
      if (!goesOn) break;
    }
    EXPECT_TRUE(without.state->session.history.weeks.empty());
    EXPECT_FALSE(with.state->session.history.weeks.empty());
    EXPECT_EQ(recorded.Read("kbx.sav"), plain.Read("kbx.sav"));
  }
}

TEST(History, EveryWeekIsOneRowWhoseCashMovesByTheWeeksProfit) {
  TempFolder dir;
  CopyShippedData(dir);
  PlayedGame game(dir.path(), 21, "<NORMAL>", "steady", true);
  const int32_t startCash = game.state->CurCash;
  int played = 0;
  while (played < 3 * 48 && game.PlayWeek()) ++played;
  ++played;  // the last turn counts too, bankrupt or not
  if (played > 3 * 48) played = 3 * 48;
  CloseWeek(*game.state);
  const History& history = game.state->session.history;
  ASSERT_EQ(history.weeks.size(), static_cast<size_t>(played));
  // Before the first turn the cash only falls (hiring, a first project).
  EXPECT_LE(history.weeks[0].cash, startCash);
  int32_t cash = startCash;
  CurDate date{1, 1980, 1};
  int64_t soldOwn = 0;
  for (const HistoryWeek& week : history.weeks) {
    date = NextWeek(date);
    ASSERT_TRUE(SameDate(week.date, date));
    // Booked in the week: what the turn booked and what the player booked before the next
    // turn. (What is booked before the first turn belongs to the opening week, which has no
    // row of its own; the month and year totals hold it.)
    if (&week != &history.weeks[0]) {
      EXPECT_EQ(week.cash - cash, week.budget.TotalProfit.Week);
    }
    cash = week.cash;
    EXPECT_EQ(week.budget.TotalProfit.Month,
              week.budget.TotalRevenue.Month + week.budget.TotalExpenditure.Month);
    EXPECT_LE(week.gamesInStock, week.gamesOnMarket);
    int32_t ownSales = 0;
    for (const HistoryGame& own : history.GamesOf(week)) {
      EXPECT_EQ(game.state->Games[own.game].Developer, 0);
      ownSales += own.weekSales;
    }
    soldOwn += ownSales;
    if (ownSales == 0) {
      EXPECT_EQ(week.budget.SalesIncome.Week, 0);
    }
  }
  EXPECT_GT(soldOwn, 0) << "the steady player sells games in three years";
  // The last row is the game as it stands.
  const HistoryWeek& last = history.weeks.back();
  EXPECT_EQ(last.cash, game.state->CurCash);
  EXPECT_EQ(last.gamesOnMarket, game.state->GameCount());
  EXPECT_EQ(last.budget.Wages.Year, game.state->Budget.Wages.Year);
}

// A game of two years saved with its history, shared by the file tests.
class HistoryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    CopyShippedData(dir_);
    PlayedGame game(dir_.path(), 34, "<EASY>", "steady", true);
    for (int week = 0; week < 2 * 48 && game.PlayWeek(); ++week) {
    }
    // A firm named outside ASCII, as players name theirs.
    game.state->FirmName = "Ærø Spiele – Ω";
    game.state->Developers[0] = game.state->FirmName;
    ASSERT_TRUE(SaveGame(*game.state));
    ASSERT_TRUE(SaveHistory(*game.state));
    saved_ = std::move(game.state);
    savedText_ = dir_.Read("kbx.sav");
    historyText_ = dir_.Read("kbx.sav.history");
  }

  // A running game of its own, with a history of its own, to load into.
  std::unique_ptr<GameState> RunningGame() {
    PlayedGame other(dir_.path(), 99, "<EASY>", "steady", true);
    for (int week = 0; week < 6; ++week) other.PlayWeek();
    return std::move(other.state);
  }

  TempFolder dir_;
  std::unique_ptr<GameState> saved_;
  std::string savedText_;
  std::string historyText_;
};

TEST_F(HistoryFile, ComesBackWholeWithTheSavedGame) {
  ASSERT_GT(saved_->session.history.weeks.size(), 90u);
  std::unique_ptr<GameState> running = RunningGame();
  std::string error;
  ASSERT_TRUE(LoadGame(*running, &error)) << error;
  EXPECT_FALSE(running->session.history.unknownUntil);
  EXPECT_EQ(HistoryText(*running), historyText_);
  EXPECT_EQ(running->session.history.weeks.size(), saved_->session.history.weeks.size());
  // Saving the loaded game writes the same two files again.
  ASSERT_TRUE(SaveGame(*running));
  ASSERT_TRUE(SaveHistory(*running));
  EXPECT_EQ(dir_.Read("kbx.sav"), savedText_);
  EXPECT_EQ(dir_.Read("kbx.sav.history"), historyText_);
}

TEST_F(HistoryFile, ABadHistoryNeverStandsInTheWayOfTheLoad) {
  auto replaceFirst = [&](const std::string& from, const std::string& to) {
    std::string text = historyText_;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  const size_t rowAt = historyText_.find("\r\nW ") + 2;
  const std::string firstRow = historyText_.substr(rowAt, historyText_.find("\r\n", rowAt) - rowAt);
  struct Case {
    const char* what;
    std::string contents;
  };
  const Case cases[] = {
      {"empty", ""},
      {"cut short", historyText_.substr(0, historyText_.size() / 2)},
      {"cut before its end line", historyText_.substr(0, historyText_.rfind("End="))},
      {"a line of garbage", replaceFirst("\r\nG ", "\r\n#!garbage\r\nG ")},
      {"a huge number", replaceFirst(firstRow, firstRow + "99999999999999999999")},
      {"cash beyond 32 bits", replaceFirst("W 1980 1 2 ", "W 1980 1 2 4294967296")},
      {"a date that runs backwards", replaceFirst("W 1980 1 3 ", "W 1980 1 1 ")},
      {"another firm", replaceFirst("Firm=", "Firm=Someone Else ")},
      {"another date", replaceFirst("Until=", "Until=1")},
      {"another saved game", replaceFirst("\r\nSave=", "\r\nSave=0")},
      {"no saved game named", replaceFirst("\r\nSave=", "\r\nSaved=")},
      {"a rival's game", replaceFirst("\r\nG ", "\r\nG 1 0 0 0\r\nG ")},
      {"a game beyond the market", replaceFirst("\r\nG ", "\r\nG 30000 0 0 0\r\nG ")},
      {"more after the end", historyText_ + "W 1 1 1\r\n"},
      {"not a history file", savedText_},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.WriteRaw("kbx.sav.history", c.contents);
    // The reader alone refuses it ...
    History history;
    std::string why;
    EXPECT_FALSE(ReadHistoryText(c.contents, *saved_, savedText_, history, &why));
    EXPECT_FALSE(why.empty());
    // ... and the load goes on with the saved game whole and the history starting there.
    std::unique_ptr<GameState> running = RunningGame();
    std::string error;
    ASSERT_TRUE(LoadGame(*running, &error)) << error;
    EXPECT_EQ(SavedGameText(*running), savedText_);
    EXPECT_TRUE(running->session.history.weeks.empty());
    ASSERT_TRUE(running->session.history.unknownUntil);
    EXPECT_TRUE(SameDate(*running->session.history.unknownUntil, saved_->curDate));
  }
  // A missing file is the same.
  std::filesystem::remove(dir_ / "kbx.sav.history");
  std::unique_ptr<GameState> running = RunningGame();
  ASSERT_TRUE(LoadGame(*running));
  EXPECT_TRUE(running->session.history.unknownUntil);
}

// The history as the first format wrote it: without the line that binds it to its saved game.
std::string FirstFormat(const std::string& text) {
  const size_t saveLine = text.find("\r\nSave=");
  EXPECT_EQ(text.rfind("kbx history 2\r\n", 0), 0u);
  EXPECT_NE(saveLine, std::string::npos);
  return "kbx history 1" + text.substr(text.find("\r\n", saveLine + 2));
}

// Every new firm is called the same unless the player types another name: two careers of that
// firm saved at the same date must not share a history.
TEST_F(HistoryFile, IsTakenOnlyWithTheSavedGameItWasWrittenWith) {
  PlayedGame other(dir_.path(), 35, "<EASY>", "steady", true);
  for (int week = 0; week < 2 * 48 && other.PlayWeek(); ++week) {
  }
  other.state->FirmName = saved_->FirmName;
  other.state->Developers[0] = saved_->FirmName;
  ASSERT_TRUE(SameDate(other.state->curDate, saved_->curDate));
  ASSERT_NE(other.state->CurCash, saved_->CurCash);
  // The other career is saved over the first; the first one's history stays beside it.
  ASSERT_TRUE(SaveGame(*other.state));
  const std::string otherText = dir_.Read("kbx.sav");

  struct Case {
    const char* what;
    std::string history;  // beside the other career's save
    bool taken;
  };
  const Case cases[] = {
      {"the first career's history", historyText_, false},
      {"the first career's history in the first format", FirstFormat(historyText_), false},
      {"the other career's own history", HistoryText(*other.state), true},
      {"the other career's own history in the first format", FirstFormat(HistoryText(*other.state)),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.WriteRaw("kbx.sav.history", c.history);
    std::unique_ptr<GameState> running = RunningGame();
    std::string error;
    ASSERT_TRUE(LoadGame(*running, &error)) << error;
    EXPECT_EQ(SavedGameText(*running), otherText);
    if (c.taken) {
      EXPECT_FALSE(running->session.history.unknownUntil);
      EXPECT_EQ(running->session.history.weeks.size(), other.state->session.history.weeks.size());
    } else {
      // As without a history: the statistics say the weeks before are not known.
      EXPECT_TRUE(running->session.history.weeks.empty());
      ASSERT_TRUE(running->session.history.unknownUntil);
      EXPECT_TRUE(SameDate(*running->session.history.unknownUntil, saved_->curDate));
    }
  }
  // The first career's save comes back, and with it its own history in either format.
  dir_.WriteRaw("kbx.sav", savedText_);
  for (const std::string& history : {historyText_, FirstFormat(historyText_)}) {
    dir_.WriteRaw("kbx.sav.history", history);
    std::unique_ptr<GameState> running = RunningGame();
    ASSERT_TRUE(LoadGame(*running));
    EXPECT_EQ(running->session.history.weeks.size(), saved_->session.history.weeks.size());
  }
}

// The fingerprint is FNV-1a of 64 bits, the same on every machine: known values of it.
TEST(HistoryFingerprint, IsTheSameOnEveryMachine) {
  EXPECT_EQ(SavedGameFingerprint(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(SavedGameFingerprint("a"), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(SavedGameFingerprint("foobar"), 0x85944171f73967e8ull);
  EXPECT_EQ(SavedGameFingerprint("\xff\r\n"), SavedGameFingerprint(std::string("\xff\r\n")));
}

// A kbx.sav that is a link to a file kept elsewhere: the save is written through the link, and
// the history goes beside the link, where the player named the save.
TEST_F(HistoryFile, GoesBesideTheSaveAsThePlayerNamedIt) {
  std::filesystem::create_directory(dir_ / "elsewhere");
  std::filesystem::rename(dir_ / "kbx.sav", dir_ / "elsewhere/kbx.sav");
  std::filesystem::remove(dir_ / "kbx.sav.history");
  std::filesystem::create_symlink("elsewhere/kbx.sav", dir_ / "kbx.sav");
  std::string error;
  ASSERT_TRUE(SaveGame(*saved_, &error)) << error;
  ASSERT_TRUE(SaveHistory(*saved_, &error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "kbx.sav"));
  EXPECT_EQ(dir_.Read("elsewhere/kbx.sav"), savedText_);
  EXPECT_EQ(dir_.Read("kbx.sav.history"), historyText_);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "elsewhere/kbx.sav.history"));
  std::unique_ptr<GameState> running = RunningGame();
  ASSERT_TRUE(LoadGame(*running, &error)) << error;
  EXPECT_FALSE(running->session.history.unknownUntil);
  EXPECT_EQ(HistoryText(*running), historyText_);
}

TEST_F(HistoryFile, AGameLoadedWithoutItsHistoryKeepsCountingFromTheLoadedWeek) {
  std::filesystem::remove(dir_ / "kbx.sav.history");
  PlayedGame game(dir_.path(), 7, "<EASY>", "steady", true);
  ASSERT_TRUE(LoadGame(*game.state));
  for (int week = 0; week < 3; ++week) game.PlayWeek();
  ASSERT_TRUE(SaveGame(*game.state));
  ASSERT_TRUE(SaveHistory(*game.state));
  // The history file says which weeks are not known, and reads back as it was.
  std::unique_ptr<GameState> running = RunningGame();
  ASSERT_TRUE(LoadGame(*running));
  ASSERT_TRUE(running->session.history.unknownUntil);
  EXPECT_TRUE(SameDate(*running->session.history.unknownUntil, saved_->curDate));
  ASSERT_EQ(running->session.history.weeks.size(), 3u);
  EXPECT_TRUE(SameDate(running->session.history.weeks[0].date, NextWeek(saved_->curDate)));
  EXPECT_EQ(HistoryText(*running), HistoryText(*game.state));
}

TEST_F(HistoryFile, ARefusedLoadLeavesTheRunningHistoryAlone) {
  dir_.WriteRaw("kbx.sav", "damaged\r\n");
  std::unique_ptr<GameState> running = RunningGame();
  const std::string before = HistoryText(*running);
  EXPECT_FALSE(LoadGame(*running));
  EXPECT_EQ(HistoryText(*running), before);
  EXPECT_EQ(running->session.history.weeks.size(), 6u);
}

TEST_F(HistoryFile, AHistoryThatCannotBeWrittenLeavesTheSaveAsItIs) {
  // A folder in the history file's place: the history cannot be written.
  std::filesystem::remove(dir_ / "kbx.sav.history");
  std::filesystem::create_directory(dir_ / "kbx.sav.history");
  std::unique_ptr<GameState> running = RunningGame();
  std::string error;
  ASSERT_TRUE(SaveGame(*running, &error)) << error;
  EXPECT_FALSE(SaveHistory(*running, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir_.Read("kbx.sav"), SavedGameText(*running));
  // The save goes through, and the player reads that the history was not kept, and why.
  test::ScriptedFrontend player;
  player.confirms = {true};
  EXPECT_TRUE(AskAndSave(*running, player));
  ASSERT_EQ(player.messages.size(), 1u);
  EXPECT_EQ(player.messages[0].text, std::string(kHistoryNotKept) + "\r\nCannot replace " +
                                         (dir_ / "kbx.sav.history").string() + ": Is a directory");
  EXPECT_EQ(dir_.Read("kbx.sav"), SavedGameText(*running));
  // A fault at any system call of the history's write leaves the save whole.
  std::filesystem::remove(dir_ / "kbx.sav.history");
  // A call that fails without an error number still names its cause.
  for (int call = 1; call <= 8; ++call) {
    for (const int err : {EIO, 0}) {
      SCOPED_TRACE("system call " + std::to_string(call) + " fails, error number " +
                   std::to_string(err));
      WriteFaults faults{call, 0, err};
      std::string why;
      const bool kept = SaveHistory(*running, &why, &faults);
      EXPECT_EQ(dir_.Read("kbx.sav"), SavedGameText(*running));
      EXPECT_EQ(why.find("Success"), std::string::npos) << why;
      if (kept) {
        EXPECT_EQ(dir_.Read("kbx.sav.history"), HistoryText(*running));
      } else {
        EXPECT_FALSE(why.empty());
      }
    }
  }
}

}  // namespace
}  // namespace kbx
