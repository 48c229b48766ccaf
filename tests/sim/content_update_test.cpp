// kbx.ini and the name files edited while a game is played: the rules see the edit from the
// next week on, and a file that can no longer be read leaves the game with what it had.
#include "sim/content_update.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "market/review.h"
#include "sim/new_game.h"
#include "sim/turn.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

namespace fs = std::filesystem;
using test::ScriptedFrontend;
using test::TempFolder;

void WriteIni(const TempFolder& dir, const std::string& magazine) {
  dir.WriteLines("kbx.ini", {"<LOAD>",
                             "Skill=<HARD>",
                             "Text=TEXT",
                             "CountryFile=countries.ini",
                             "NameFile=names.ini",
                             "HOFYear=1999",
                             "<HARD>",
                             "PrgAPay=10",
                             "PrgPay=2",
                             "DesAPay=12",
                             "DesPay=3",
                             "QAAPay=8",
                             "QAPay=1",
                             "CurCash=900000",
                             "MaxTech=120",
                             "TechSpeed=2",
                             "NPeople=4",
                             "QualExp=2",
                             "RepMod=1.1",
                             "<TEXT>",
                             "Magazine=" + magazine,
                             ""});
}

void WriteNames(const TempFolder& dir, const std::string& first) {
  dir.WriteLines("countries.ini", {"<COUNTRIES>", "Landia", "<Landia>", "Nameset=L", ""});
  dir.WriteLines("names.ini", {"<LF>", first, "<LL>", "Lee", ""});
}

// A new game from `dir`, played to the last week of January.
GameState GameAtTheEndOfJanuary(const TempFolder& dir, ScriptedFrontend& frontend) {
  WriteIni(dir, "Old Weekly");
  WriteNames(dir, "Ann");
  GameState state;
  state.session.folder = dir.path();
  state.rng.Seed(4);
  EXPECT_TRUE(InitGame(state, frontend));
  while (state.curDate.Week < 4) EXPECT_EQ(EndOfTurn(state, frontend), TurnResult::kContinue);
  return state;
}

std::vector<std::string> CandidateNames(const GameState& state) {
  std::vector<std::string> names;
  for (int i = 1; i <= kCandidateCount; ++i) names.push_back(state.PrgCandidates[i].Name);
  return names;
}

std::vector<std::string> IniWarnings(const ScriptedFrontend& frontend) {
  std::vector<std::string> texts;
  for (const test::ShownMessage& m : frontend.messages)
    if (m.title == "kbx.ini") texts.push_back(m.text);
  return texts;
}

TEST(ContentUpdate, AnEditDuringTheGameTakesEffectFromTheNextWeek) {
  TempFolder dir;
  ScriptedFrontend frontend;
  GameState state = GameAtTheEndOfJanuary(dir, frontend);
  WriteIni(dir, "Fresh Weekly");
  WriteNames(dir, "Eve");
  // Until the week ends the rules see what they saw when it began.
  EXPECT_EQ(MagazineTitle(state.session.content.Current()), "Old Weekly");
  EXPECT_EQ(EndOfTurn(state, frontend), TurnResult::kContinue);
  // February's column has the new title; the week's new candidates have the new names.
  EXPECT_TRUE(state.session.MagazineText.starts_with("Fresh Weekly\r\nFebruary-1980\r\n"))
      << state.session.MagazineText;
  EXPECT_EQ(CandidateNames(state), std::vector<std::string>(kCandidateCount, "Eve Lee"));
  EXPECT_TRUE(IniWarnings(frontend).empty());
}

// The game keeps what it read, says once what is wrong and plays on; once mended the files
// are read again, and a fault that comes back is said again.
TEST(ContentUpdate, FilesThatCannotBeReadLeaveTheGameWithWhatItHadAndAreToldOnce) {
  TempFolder dir;
  ScriptedFrontend frontend;
  GameState state = GameAtTheEndOfJanuary(dir, frontend);
  fs::remove(dir / "kbx.ini");
  fs::remove(dir / "names.ini");
  for (int week = 0; week < 3; ++week) ASSERT_EQ(EndOfTurn(state, frontend), TurnResult::kContinue);
  EXPECT_EQ(IniWarnings(frontend),
            (std::vector<std::string>{
                "kbx.ini cannot be read (No such file or directory).\r\nUntil it is mended the "
                "game goes on with what it read before.",
                "The names file names.ini cannot be read (No such file or directory).\r\nUntil "
                "it is mended the game goes on with what it read before."}));
  EXPECT_TRUE(state.session.MagazineText.starts_with("Old Weekly\r\nFebruary-1980\r\n"));
  EXPECT_EQ(CandidateNames(state), std::vector<std::string>(kCandidateCount, "Ann Lee"));

  WriteIni(dir, "Old Weekly");
  WriteNames(dir, "Ann");
  ASSERT_EQ(EndOfTurn(state, frontend), TurnResult::kContinue);
  EXPECT_EQ(IniWarnings(frontend).size(), 2u);
  fs::remove(dir / "names.ini");
  ASSERT_EQ(EndOfTurn(state, frontend), TurnResult::kContinue);
  ASSERT_EQ(IniWarnings(frontend).size(), 3u);
  EXPECT_TRUE(IniWarnings(frontend)[2].starts_with("The names file names.ini cannot be read"));
}

}  // namespace
}  // namespace kbx
