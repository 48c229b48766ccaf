// The help inside the game reads its numbers from the tuning in force.
#include "views/help_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/builders.h"
#include "views/difficulty.h"

namespace kbx {
namespace {

TEST(HelpText, ShowsTheNumbersOfTheDifficultyInForce) {
  GameState state;
  Content content;
  content.skill = "<HARD>";
  content.hofYear = 1999;
  test::UseContent(state, content);
  state.tuning.CurCash = 31337;
  state.tuning.TechCash = 271;
  state.tuning.Maintenance = 37;
  state.tuning.NPeople = 13;
  state.tuning.SPrice = 41;
  state.tuning.MinPrice = 17;
  state.tuning.MaxPrice = 83;
  state.tuning.SRating = 3;
  state.tuning.PrgAnnounce = 0.55f;
  state.tuning.SRepPub = 1;
  state.tuning.PrgBugsMod = 3;
  state.tuning.QABugsMod = 4;
  state.tuning.SBugs = 5;
  state.tuning.BugsMod = 0.04f;
  state.tuning.QualPtsMod = 0.02f;
  const std::string help = HelpHtml(state);
  for (const char* expected :
       {"difficulty being played is <b>Hard</b>", "You start with 31337$",
        "271$ of fixed costs plus 37$", "Each week 13 buyers",
        "41 points when the price is below what the buyer will pay (17$ "
        "to 83$)",
        "up to 15 points", "55% of its programming", "In January 1999", "<b>F1</b>", "<b>G</b>",
        "<b>F</b>", "Other losses", "the weekly running costs", "1 point when the publisher",
        // The engine check box: what it costs in points and what it does to the technology.
        "<b>Make engine compatible with future projects</b>: the project needs the programming "
        "points of its technology twice",
        "later projects get that technology without paying points for it",
        // The beta-testing weeks: two programmers of skill 50 make 3 / 2 bugs a week each for
        // 20 weeks, two testers of skill 50 remove 4 / 4 a week each; a game may keep
        // -ln(0.9) / 0.04 bugs, which they do not reach in the eight weeks typed (nine of
        // testing) the help recommends at most.
        "leave at most 2.6 bugs", "never more than 8 weeks typed",
        "made about 60 bugs; with two testers of skill 50, type 8 weeks to release it with "
        "about 42.",
        "gets them from about 67% of its buyers, one with 40 bugs from about 20%",
        "adds 2 design points for every 100$"})
    EXPECT_NE(help.find(expected), std::string::npos) << expected;
  // A player reads no section names, and no number of points in the wrong number.
  for (const char* unwanted : {"&lt;", " 1 points", ">1 points"})
    EXPECT_EQ(help.find(unwanted), std::string::npos) << unwanted;

  // Another difficulty, other numbers; no Hall of Fame year, no sentence on it.
  content.skill = "<EASY>";
  content.hofYear = 0;
  test::UseContent(state, content);
  state.tuning.NPeople = 7;
  const std::string easy = HelpHtml(state);
  EXPECT_NE(easy.find("Each week 7 buyers"), std::string::npos);
  EXPECT_NE(easy.find("<b>Easy</b>"), std::string::npos);
  EXPECT_EQ(easy.find("Hall of Fame."), std::string::npos);
}

TEST(DifficultyName, ReadsAsAWord) {
  const struct {
    const char* section;
    const char* name;
  } cases[] = {{"<EASY>", "Easy"},     {"<NORMAL>", "Normal"}, {"<HARD>", "Hard"},
               {"<MY OWN>", "My own"}, {"<>", "none"},         {"", "none"},
               {"HARD", "Hard"}};
  for (const auto& c : cases) EXPECT_EQ(DifficultyName(c.section), c.name) << c.section;
}

}  // namespace
}  // namespace kbx
