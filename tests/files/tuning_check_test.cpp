/*
 * Tests the check that a difficulty section of kbx.ini keeps later arithmetic in range, and what
 * the game does when that check fails. CheckTuning returns one message per problem, each starting
 * with the file and the bracketed section, and TuningMessage joins them into one text.
 * Single-field edits to the shipped <NORMAL> values probe each limit from both sides. InitGame and
 * LoadGame are then shown to refuse a broken kbx.ini while leaving the game state as it was.
 */
#include "files/tuning_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "files/saved_game.h"
#include "files/tuning_file.h"
#include "sim/new_game.h"
#include "tests/support/builders.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

using test::ScriptedFrontend;
using test::TempFolder;

// Reads one difficulty of the kbx.ini in the folder KBX_DATA_DIR names, so the cases start from
// the shipped values rather than from a copy kept in the test.
Tuning Shipped(const char* section) {
  return ReadTuning(std::filesystem::path(KBX_DATA_DIR) / "kbx.ini", section);
}

TEST(TuningCheck, TheShippedDifficultiesPass) {
  for (const char* section : {"<EASY>", "<NORMAL>", "<HARD>"})
    EXPECT_EQ(TuningMessage(CheckTuning(Shipped(section), section)), "") << section;
}

// Holds one edit to a copy of the shipped tuning and a fragment of the message it must cause.
// Matching only a fragment lets most cases skip the long explanation, which the first case spells
// out in full.
struct Case {
  const char* what;
  std::function<void(Tuning&)> change;
  const char* expected;  // a part of the one problem found; nullptr: the tuning passes
};

// Each case changes the shipped <NORMAL> tuning (MaxTech 100) and finds exactly one problem,
// or none where the value sits just inside its edge.
TEST(TuningCheck, EveryValueThatBreaksTheArithmeticIsNamedOnce) {
  // Limits come in pairs: one value just inside must pass and one just past must fail. NPeople is
  // multiplied by 10, so 3276 gives 32760 and passes, while 3277 gives 32770 and fails. A wage is
  // up to 100 × factor × 1.5, so QAPay 218 gives 32700 and 219 gives 32850. The price range
  // INT32_MAX - INT32_MIN is 4294967295, beyond 2147483647.
  const std::vector<Case> cases = {
      {"MaxTech 0", [](Tuning& t) { t.MaxTech = 0; },
       "kbx.ini, section <NORMAL>: MaxTech is 0, but it must be at least 1 (the technology level "
       "is divided by it)."},
      {"MaxTech negative", [](Tuning& t) { t.MaxTech = -5; }, "MaxTech is -5"},
      {"RepMod 0", [](Tuning& t) { t.RepMod = 0; }, "RepMod is 0, but it must not be 0"},
      {"QualExp 0", [](Tuning& t) { t.QualExp = 0; }, "QualExp is 0, but it must be above 0"},
      {"QualExp negative", [](Tuning& t) { t.QualExp = -2; }, "QualExp is -2"},
      {"a Single beyond its field", [](Tuning& t) { t.KTech = INFINITY; }, "KTech is too large"},
      {"copies divided by 0", [](Tuning& t) { t.PubAdvFee = -0.25f, t.PubCrc = 0.25f; },
       "PubAdvFee + PubCrc is 0"},
      {"negative circulation", [](Tuning& t) { t.PubCrc = -0.1f; }, "PubCrc is -0.1"},
      {"negative advance fee", [](Tuning& t) { t.PubAdvFee = -0.1f; }, nullptr},
      {"NPeople negative", [](Tuning& t) { t.NPeople = -1; },
       "NPeople is -1, but it must be at least 0"},
      {"NPeople 0", [](Tuning& t) { t.NPeople = 0; }, nullptr},
      {"NPeople at the edge", [](Tuning& t) { t.NPeople = 3276; }, nullptr},
      {"NPeople x 10 beyond 16 bits", [](Tuning& t) { t.NPeople = 3277; },
       "NPeople is 3277, but it must be at most 3276"},
      {"BasePoints negative", [](Tuning& t) { t.BasePoints = -1; }, "BasePoints is -1"},
      {"MinPrice above MaxPrice", [](Tuning& t) { t.MinPrice = 51; },
       "MinPrice is 51, but it must not be above MaxPrice, which is 50."},
      {"one price only", [](Tuning& t) { t.MinPrice = 50; }, nullptr},
      {"MinPrice negative", [](Tuning& t) { t.MinPrice = -1; }, nullptr},
      {"price range beyond 32 bits",
       [](Tuning& t) { t.MinPrice = INT32_MIN, t.MaxPrice = INT32_MAX; },
       "MaxPrice - MinPrice is 4294967295, but it must be at most 2147483647"},
      {"pay factor at the edge", [](Tuning& t) { t.QAPay = 218; }, nullptr},
      {"pay factor beyond it", [](Tuning& t) { t.QAPay = 219; },
       "QAPay is 219, but it must be at most 218"},
      {"fee factor beyond it", [](Tuning& t) { t.PrgAPay = 300; }, "PrgAPay is 300"},
      {"negative fee factor", [](Tuning& t) { t.DesAPay = -1; }, "DesAPay is -1"},
      {"TechSpeed at the edge of 100 years", [](Tuning& t) { t.TechSpeed = 6; }, nullptr},
      {"TechSpeed beyond it", [](Tuning& t) { t.TechSpeed = 7; },
       "TechSpeed is 7, but it must be at most 6 (MaxTech + TechSpeed × 4800 weeks (100 years"},
      {"TechSpeed 0", [](Tuning& t) { t.TechSpeed = 0; }, nullptr},
      {"a shrinking ceiling reaches 0", [](Tuning& t) { t.TechSpeed = -1; },
       "TechSpeed is -1, but it must be at least 0"},
      {"negative buyers' weights", [](Tuning& t) { t.SPrice = -4, t.SRating = -2; }, nullptr},
      // A review weight below 0 once let a reviewer below the empty slot write the review.
      {"a negative review weight", [](Tuning& t) { t.SBugs = -4; },
       "SBugs is -4, but it must be at least 0 (a review weight is added"},
      {"a very negative review weight", [](Tuning& t) { t.SGenre = -11000; },
       "SGenre is -11000, but it must be at least 0"},
      {"review weights at the edge",
       [](Tuning& t) {
         // Here 5 × (3 × 1000 + 1000 + 1000 + 1000 + 553) = 32765, just within 32767. SPrice and
         // SRating are zeroed so that only the review sum sits near its edge.
         t.SGenre = 1000, t.SRepPub = 1000, t.SQual = 1000, t.STech = 1000, t.SBugs = 553;
         t.SPrice = 0, t.SRating = 0;
       },
       nullptr},
      {"review weights beyond it",
       [](Tuning& t) {
         // One more point of SBugs gives 5 × 6554 = 32770, the figure the message names.
         t.SGenre = 1000, t.SRepPub = 1000, t.SQual = 1000, t.STech = 1000, t.SBugs = 554;
         t.SPrice = 0, t.SRating = 0;
       },
       "the review weights are out of range: 5 × (3 × SGenre + SRepPub + SQual + STech + SBugs) "
       "can reach 32770, but it must stay within -32768..32767."},
      {"buyers' weights beyond 16 bits",
       [](Tuning& t) {
         // 3 × 2 + 1 + 2 + 2 + 1 + 2 + 5 × 7000 = 35014, while the review sum is only 5 × 12 = 60,
         // so only the buyers' check fires.
         t.SGenre = 2, t.SRepPub = 1, t.SPrice = 2, t.SQual = 2, t.STech = 2, t.SBugs = 1;
         t.SRating = 7000;
       },
       "the buyers' weights are out of range: 3 × SGenre + SRepPub + SQual + STech + SBugs + "
       "SPrice + 5 × SRating can reach 35014, but a buyer's score must stay within "
       "-32768..32767."},
  };
  const Tuning normal = Shipped("<NORMAL>");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps one case's edit from reaching the next.
    Tuning t = normal;
    c.change(t);
    // The section is passed here without brackets, yet the prefix checked below has them, so
    // CheckTuning adds them when they are missing.
    const std::vector<std::string> problems = CheckTuning(t, "NORMAL");
    if (c.expected == nullptr) {
      EXPECT_TRUE(problems.empty()) << TuningMessage(problems);
      continue;
    }
    // Exactly one problem is required, so an edit that also trips a second check fails the case.
    ASSERT_EQ(problems.size(), 1u) << TuningMessage(problems);
    EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    EXPECT_EQ(problems[0].rfind("kbx.ini, section <NORMAL>: ", 0), 0u) << problems[0];
  }
}

// With an empty section name the result is this one message and nothing about the fields of the
// default Tuning.
TEST(TuningCheck, WithoutADifficultyNothingElseIsLookedAt) {
  EXPECT_EQ(TuningMessage(CheckTuning(Tuning{}, "")),
            "kbx.ini, section <>: no difficulty is chosen (the key Skill of <LOAD> is missing or "
            "empty).");
}

// A kbx.ini whose <HARD> section has MaxTech 0 and a wage factor of 300.
void WriteBrokenIni(const TempFolder& folder) {
  // Only MaxTech=0 and PrgPay=300 are out of range, so the expected message below lists exactly
  // two problems.
  folder.WriteLines(
      "kbx.ini", {"<LOAD>", "Skill=<HARD>", "SaveFile=kbx.sav", "<HARD>", "PrgPay=300", "MaxTech=0",
                  "CurCash=5000", "QualExp=2", "RepMod=1.1", "NPeople=5", ""});
}

TEST(TuningCheck, ANewGameWithABrokenIniIsRefusedWithOneMessageNamingEveryFault) {
  TempFolder folder;
  WriteBrokenIni(folder);
  GameState state;
  state.session.folder = folder.path();
  ScriptedFrontend ui;
  // InitGame fails and shows every problem in one warning, one per CR LF line, followed by the
  // instruction to correct the file.
  EXPECT_FALSE(InitGame(state, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "kbx.ini");
  EXPECT_EQ(ui.messages[0].icon, Icon::kWarning);
  EXPECT_EQ(ui.messages[0].text,
            "kbx.ini, section <HARD>: MaxTech is 0, but it must be at least 1 (the technology "
            "level is divided by it).\r\n"
            "kbx.ini, section <HARD>: PrgPay is 300, but it must be at most 218 (a fee or wage is "
            "up to 100 × factor × 1.5, a 16-bit number).\r\n"
            "Correct kbx.ini and start the game again.");
  // Nothing was asked and nothing set up.
  EXPECT_TRUE(ui.prompts.empty());
  // These fields keep their defaults, so no cash, name or tuning was applied before the refusal.
  EXPECT_EQ(state.CurCash, 0);
  EXPECT_EQ(state.PlayerName, "");
  EXPECT_EQ(state.tuning.PrgPay, 0);
}

TEST(TuningCheck, ALoadUnderABrokenIniIsRefusedAndTheGameGoesOn) {
  TempFolder folder;
  WriteBrokenIni(folder);
  GameState running;
  running.session.folder = folder.path();
  running.CurCash = 1234;
  running.tuning.PrgPay = 3;
  running.Programmers = test::StaffList({"Ann Lee/5/0/50"});
  // A save from an empty game is in place, and the error text checked below shows the refusal
  // comes from the tuning.
  folder.WriteRaw("kbx.sav", SavedGameText(GameState{}));
  const std::string before = SavedGameText(running);
  std::string error;
  EXPECT_FALSE(LoadGame(running, &error));
  EXPECT_NE(error.find("kbx.ini, section <HARD>: MaxTech is 0"), std::string::npos) << error;
  EXPECT_NE(error.find("PrgPay is 300"), std::string::npos) << error;
  EXPECT_EQ(SavedGameText(running), before);
  // The running PrgPay of 3 is checked on its own too; the broken ini's 300 never replaced it.
  EXPECT_EQ(running.tuning.PrgPay, 3);
}

}  // namespace
}  // namespace kbx
