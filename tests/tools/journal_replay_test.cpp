// Careers written to their journal by the automatic players and played again from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/journal_file.h"
#include "files/saved_game.h"
#include "sim/journaling.h"
#include "sim/replay.h"
#include "sim/resume.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "tools/autoplay/play_game.h"

namespace kbx {
namespace {

using test::TempFolder;

void CopyShippedData(const TempFolder& dir) {
  std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
}

autoplay::PlayOptions Options(const TempFolder& dir, const char* strategy, const char* skill,
                              uint64_t seed, int years) {
  autoplay::PlayOptions options;
  options.folder = dir.path();
  options.strategy = strategy;
  options.skill = skill;
  options.seed = seed;
  options.years = years;
  options.program = "test";
  return options;
}

Journal Read(const std::filesystem::path& path) {
  Journal journal;
  std::string error;
  EXPECT_TRUE(ReadJournal(path, journal, &error)) << error;
  return journal;
}

// The journal written back whole with `change` made to its records.
template <class Change>
void Rewrite(const std::filesystem::path& path, Change change) {
  Journal journal = Read(path);
  change(journal);
  uint32_t check = 0;
  std::string text = JournalHeaderText(journal.header, &check);
  for (const JournalRecord& record : journal.records) text += JournalRecordText(record, &check);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

struct Career {
  const char* strategy;
  const char* skill;
  uint64_t seed;
};

// A journaled career plays exactly as one without a journal, and plays again to the same
// digest every week.
TEST(JournalReplay, EveryJournaledCareerReplaysWeekByWeek) {
  TempFolder dir;
  CopyShippedData(dir);
  for (const Career career : {Career{"steady", "<EASY>", 5}, Career{"greedy", "<HARD>", 7},
                              Career{"planner", "<NORMAL>", 2}}) {
    SCOPED_TRACE(career.strategy);
    autoplay::PlayOptions options = Options(dir, career.strategy, career.skill, career.seed, 3);
    GameState plain, journaled;
    const autoplay::PlayResult without = autoplay::PlayGame(options, &plain);
    options.journal = dir / "career.journal";
    const autoplay::PlayResult with = autoplay::PlayGame(options, &journaled);
    EXPECT_EQ(SavedGameText(journaled), SavedGameText(plain));
    EXPECT_EQ(journaled.rng.Drawn(), plain.rng.Drawn());

    const Journal journal = Read(options.journal);
    EXPECT_EQ(journal.header.seed, career.seed);
    EXPECT_EQ(journal.header.skill, career.skill);
    EXPECT_EQ(journal.header.career, journaled.session.career.id);
    EXPECT_EQ(journal.Ended(), with.bankrupt);
    const ReplayResult replay = ReplayJournal(journal, dir.path(), {});
    EXPECT_EQ(replay.status, ReplayResult::Status::kMatched) << replay.part << replay.why;
    EXPECT_EQ(replay.weeks, without.weeks);
  }
}

// A journal whose week came out differently names that week and the part; one played with
// another kbx.ini is refused with its reason; neither writes anything into the game folder.
TEST(JournalReplay, DifferencesAndOtherTuningAreNamed) {
  TempFolder dir;
  CopyShippedData(dir);
  autoplay::PlayOptions options = Options(dir, "steady", "<NORMAL>", 4, 1);
  options.journal = dir / "c.journal";
  autoplay::PlayGame(options);
  const std::string ini = dir.Read("kbx.ini");

  Rewrite(options.journal, [](Journal& journal) {
    for (JournalRecord& record : journal.records)
      if (record.kind == JournalKind::kDigest && record.week == 20) {
        WeekDigest digest = *ParseDigest(record.text);
        digest.cash += 1;
        record.text = DigestText(digest);
      }
  });
  ReplayResult replay = ReplayJournal(Read(options.journal), dir.path(), {});
  EXPECT_EQ(replay.status, ReplayResult::Status::kDiffers);
  EXPECT_EQ(replay.week, 20);
  EXPECT_TRUE(replay.part.starts_with("the cash")) << replay.part;

  std::string changed = ini;
  changed.replace(changed.find("CurCash=50000"), 13, "CurCash=50001");
  dir.WriteRaw("kbx.ini", changed);
  replay = ReplayJournal(Read(options.journal), dir.path(), {});
  EXPECT_EQ(replay.status, ReplayResult::Status::kCannot);
  EXPECT_EQ(replay.why, "it was played with another tuning or other name files");
  EXPECT_EQ(dir.Read("kbx.ini"), changed);
}

// A journal that cannot be written says so once and the game plays on as it would.
TEST(JournalReplay, AJournalThatCannotBeWrittenIsToldOnceAndPlayOnGoes) {
  TempFolder dir;
  CopyShippedData(dir);
  GameState state;
  state.session.folder = dir.path();
  state.session.writeHallOfFame = false;
  test::ScriptedFrontend frontend;
  Journaling journaling(
      state, frontend, [&](const GameState&) { return dir / "no such folder" / "x.journal"; },
      "test");
  ASSERT_TRUE(journaling.Issue(NewGameCommand{"<EASY>", 9}).done);
  for (int week = 0; week < 5; ++week)
    EXPECT_EQ(journaling.Issue(EndWeekCommand{}).turn, TurnResult::kContinue);
  int told = 0;
  for (const test::ShownMessage& message : frontend.messages)
    told += message.text.starts_with(kJournalNotKept) ? 1 : 0;
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(journaling.Writer().Failed());
}

// A game killed in the middle of a week comes back at the end of the last finished week with
// the same game a game that never stopped had then, and its career goes on in the journal.
TEST(JournalReplay, AKilledGameResumesAtItsLastFinishedWeek) {
  TempFolder dir;
  CopyShippedData(dir);
  autoplay::PlayOptions options = Options(dir, "steady", "<EASY>", 6, 2);
  options.journal = dir / "k.journal";
  autoplay::PlayGame(options);
  const std::string whole = dir.Read("k.journal");
  // Killed after the commands of week 40, before its end: the lines up to them are there.
  const size_t cut = whole.find("\ncommand 40 ");
  ASSERT_NE(cut, std::string::npos);
  dir.WriteRaw("k.journal", whole.substr(0, whole.find("\ndigest 41 ", cut) + 1));
  const Journal killed = Read(options.journal);
  ASSERT_TRUE(EndedUnsaved(killed));
  ASSERT_EQ(LastFinishedWeek(killed), 40);

  GameState resumed;
  const ReplayResult replay = ReplayJournal(killed, dir.path(), {}, &resumed, 40);
  ASSERT_EQ(replay.status, ReplayResult::Status::kMatched) << replay.part << replay.why;
  for (const JournalRecord& record : killed.records)
    if (record.kind == JournalKind::kDigest && record.week == 40) {
      WeekDigest written = *ParseDigest(record.text);
      written.position = record.position;
      EXPECT_EQ(DigestOf(resumed), written);
    }
  EXPECT_EQ(resumed.session.career.id, killed.header.career);
  EXPECT_TRUE(resumed.session.writeHallOfFame);

  // Killed in the middle of writing a line: the unfinished line is left out, and the lost
  // career is still found at its last finished week.
  dir.WriteRaw("career.journal", whole.substr(0, whole.find("\ndigest 41 ", cut) + 12));
  std::vector<std::string> problems;
  const std::optional<LostCareer> found = FindLostCareer(dir.path(), &problems);
  ASSERT_TRUE(found.has_value()) << (problems.empty() ? "" : problems[0]);
  EXPECT_EQ(found->week, 40);
  Journal unfinished;
  EXPECT_FALSE(ReadJournal(dir / "career.journal", unfinished));  // a replay asks for it whole
  std::filesystem::remove(dir / "career.journal");

  // The career goes on: the old journal is kept aside and the new one replays whole.
  test::ScriptedFrontend frontend;
  Journaling journaling(
      resumed, frontend, [&](const GameState&) { return options.journal; }, "test");
  journaling.Continue(killed, 40);
  for (int week = 0; week < 3; ++week) journaling.Issue(EndWeekCommand{});
  const Journal goneOn = Read(options.journal);
  EXPECT_EQ(LastFinishedWeek(goneOn), 43);
  EXPECT_EQ(ReplayJournal(goneOn, dir.path(), {}).status, ReplayResult::Status::kMatched);
}

// Only a career lost with unsaved weeks is offered again.
TEST(JournalReplay, OnlyALostCareerIsOffered) {
  const auto journal = [](std::initializer_list<JournalRecord> records) {
    Journal j;
    j.records = records;
    return j;
  };
  const JournalRecord digest5{JournalKind::kDigest, 5, 0, ""};
  EXPECT_TRUE(EndedUnsaved(journal({digest5})));
  EXPECT_FALSE(EndedUnsaved(journal({})));
  EXPECT_FALSE(EndedUnsaved(journal({digest5, {JournalKind::kEvent, 5, 0, "save 1"}})));
  EXPECT_FALSE(EndedUnsaved(journal({digest5, {JournalKind::kEnd, 5, 0, "bankrupt"}})));
  EXPECT_FALSE(EndedUnsaved(journal({digest5, {JournalKind::kEnd, 5, 0, "quit"}})));
}

// At the start the lost career is found among the journals of the folder; a finished one, one
// kept aside and a damaged one (kept aside with its reason) are not offered.
TEST(JournalReplay, TheLostCareerIsFoundAtTheStart) {
  TempFolder dir;
  CopyShippedData(dir);
  autoplay::PlayOptions options = Options(dir, "greedy", "<HARD>", 7, 3);
  options.journal = dir / "00aa.journal";
  autoplay::PlayGame(options);  // bankrupt: ended
  options = Options(dir, "steady", "<EASY>", 6, 1);
  options.journal = dir / "00bb.journal";
  autoplay::PlayGame(options);  // played on to its last week without a save: lost
  std::filesystem::copy_file(options.journal, dir / "00bb-2026-01-01-000000.journal");
  dir.WriteRaw("00cc.journal", "kbx-journal 9 *00000000\n");

  std::vector<std::string> problems;
  const std::optional<LostCareer> lost = FindLostCareer(dir.path(), &problems);
  ASSERT_TRUE(lost.has_value());
  EXPECT_EQ(lost->path.filename(), "00bb.journal");
  EXPECT_EQ(lost->week, 48);
  EXPECT_EQ(ResumeQuestion(*lost),
            "Your last game ended in week 48 without being saved. Continue from there?");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_TRUE(problems[0].find("00cc.journal, line 1:") != std::string::npos) << problems[0];
  EXPECT_FALSE(std::filesystem::exists(dir / "00cc.journal"));
}

// The game's own write to kbx.ini, the Hall of Fame, is an event of the journal; the replay
// passes it over and writes nothing.
TEST(JournalReplay, TheHallOfFameWriteIsAnEvent) {
  TempFolder dir;
  CopyShippedData(dir);
  std::string ini = dir.Read("kbx.ini");
  ini.replace(ini.find("HOFYear=2000"), 12, "HOFYear=1981");
  dir.WriteRaw("kbx.ini", ini);
  GameState state;
  state.session.folder = dir.path();
  test::ScriptedFrontend frontend;
  Journaling journaling(
      state, frontend, [&](const GameState&) { return dir / "h.journal"; }, "test");
  ASSERT_TRUE(journaling.Issue(NewGameCommand{"<EASY>", 2}).done);
  for (int week = 0; week < 48; ++week) journaling.Issue(EndWeekCommand{});
  const Journal journal = Read(dir / "h.journal");
  int events = 0;
  for (const JournalRecord& record : journal.records)
    events += record.kind == JournalKind::kEvent && record.text == "ini Hall of Fame <EASY>";
  EXPECT_EQ(events, 1);
  const std::string written = dir.Read("kbx.ini");
  EXPECT_NE(written, ini);
  EXPECT_EQ(ReplayJournal(journal, dir.path(), {}).status, ReplayResult::Status::kMatched);
  EXPECT_EQ(dir.Read("kbx.ini"), written);
}

// A load starts the loaded career's own journal from the save; the journal before it is kept
// aside whole, and a replay, which has no saved game, refuses the new one with its reason.
TEST(JournalReplay, ALoadStartsAJournalFromTheSave) {
  TempFolder dir;
  CopyShippedData(dir);
  GameState state;
  state.session.folder = dir.path();
  state.session.writeHallOfFame = false;
  test::ScriptedFrontend frontend;
  frontend.confirms = {true, true};
  const std::filesystem::path path = dir / "c.journal";
  Journaling journaling(
      state, frontend, [&](const GameState&) { return path; }, "test");
  ASSERT_TRUE(journaling.Issue(NewGameCommand{"<EASY>", 9}).done);
  journaling.Issue(EndWeekCommand{});
  ASSERT_TRUE(journaling.Issue(SaveCommand{}).done);
  journaling.Issue(EndWeekCommand{});
  ASSERT_TRUE(journaling.Issue(LoadCommand{}).done);
  journaling.Issue(EndWeekCommand{});

  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("c-") || !name.ends_with(".journal")) continue;
    ++aside;
    const Journal before = Read(entry.path());
    EXPECT_EQ(ReplayJournal(before, dir.path(), {}).status, ReplayResult::Status::kCannot)
        << "it loads a saved game part way";
  }
  EXPECT_EQ(aside, 1);
  const Journal loaded = Read(path);
  EXPECT_EQ(loaded.header.loadedSave, JournalHash(dir.Read("kbx.sav")));
  EXPECT_EQ(ReplayJournal(loaded, dir.path(), {}).status, ReplayResult::Status::kCannot);
}

}  // namespace
}  // namespace kbx
