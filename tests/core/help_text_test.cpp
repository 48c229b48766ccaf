// The help inside the game reads its numbers from the tuning in force.
#include "core/help_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

TEST(HelpText, ShowsTheNumbersOfTheDifficultyInForce) {
  test::TempFolder dir;
  dir.WriteLines("kbx.ini", {"<LOAD>", "Skill=<HARD>", "HOFYear=1999", ""});
  GameState state;
  state.folder = dir.path();
  state.tuning.CurCash = 31337;
  state.tuning.TechCash = 271;
  state.tuning.Maintenance = 37;
  state.tuning.NPeople = 13;
  state.tuning.SPrice = 41;
  state.tuning.MinPrice = 17;
  state.tuning.MaxPrice = 83;
  state.tuning.SRating = 3;
  state.tuning.PrgAnnounce = 0.55f;
  const std::string help = HelpHtml(state);
  for (const char* expected :
       {"&lt;HARD&gt;", "You start with 31337$", "271$ of fixed costs plus 37$",
        "Each week 13 buyers",
        "41 points when the price is below what the buyer will pay (17$ "
        "to 83$)",
        "up to 15 points", "55% of its programming", "In January 1999", "<b>F1</b>", "<b>G</b>",
        "<b>F</b>", "Other losses", "the weekly running costs"})
    EXPECT_NE(help.find(expected), std::string::npos) << expected;

  // Another difficulty, other numbers; no Hall of Fame year, no sentence on it.
  dir.WriteLines("kbx.ini", {"<LOAD>", "Skill=<EASY>", ""});
  state.tuning.NPeople = 7;
  const std::string easy = HelpHtml(state);
  EXPECT_NE(easy.find("Each week 7 buyers"), std::string::npos);
  EXPECT_NE(easy.find("&lt;EASY&gt;"), std::string::npos);
  EXPECT_EQ(easy.find("Hall of Fame."), std::string::npos);
}

}  // namespace
}  // namespace kbx
