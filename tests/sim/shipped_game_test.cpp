// Plays a game from the shipped data folder: a project goes the whole road from development
// through an exhibition and beta-testing onto the market, while the weeks, the rivals and the
// Hall of Fame run their course.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/sectioned_file.h"
#include "sim/new_game.h"
#include "sim/turn.h"
#include "tests/support/builders.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

TEST(ShippedGame, ProjectReachesTheMarketAndTheYearsGoBy) {
  test::TempFolder folder;
  std::filesystem::copy(
      KBX_DATA_DIR, folder.path(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(WriteValue(folder / "kbx.ini", "<LOAD>", "HOFYear", "1981"));

  GameState state;
  state.session.folder = folder.path();
  state.rng.Seed(2024);
  test::ScriptedFrontend frontend;
  InitGame(state, frontend);
  ASSERT_GT(state.CurCash, 0);

  // Two programmers, a designer and a tester from the first candidates, all on one project.
  state.Projects.push_back(
      test::ProjectBuilder("Gem").Needed(400, 300).Quality(40).Tech(50).Genres(1, 0, 0));
  for (int i = 1; i <= 2; ++i) {
    const Candidate& c = state.PrgCandidates[i];
    state.Programmers.push_back(
        StaffMember{.Name = c.Name, .Skill = c.Skill, .Pay = c.Pay, .Project = 1});
  }
  const Candidate& d = state.DesCandidates[1];
  state.Designers.push_back(
      StaffMember{.Name = d.Name, .Skill = d.Skill, .Pay = d.Pay, .Project = 1});
  const Candidate& t = state.QACandidates[1];
  state.Testers.push_back(StaffMember{.Name = t.Name, .Skill = t.Skill, .Pay = t.Pay});

  // The player shows every ready game, accepts every offer, tests for two weeks with the
  // first tester.
  for (int i = 0; i < 200; ++i) {
    frontend.choices.push_back({0});
    frontend.offers.push_back(true);
    frontend.texts.push_back("2");
  }

  int turns = 0;
  TurnResult result = TurnResult::kContinue;
  while (turns < 52 && result == TurnResult::kContinue) {
    result = EndOfTurn(state, frontend);
    ++turns;
  }
  ASSERT_EQ(result, TurnResult::kContinue) << "bankrupt after " << turns << " turns";
  EXPECT_EQ(frontend.date, "1-February-1981");
  EXPECT_EQ(frontend.magazines.size(), 13u);

  EXPECT_EQ(state.Projects[1].Stage, kStageReleased);
  const auto own = std::find_if(state.Games.begin() + 1, state.Games.end(),
                                [](const MarketGame& g) { return g.Developer == 0; });
  ASSERT_NE(own, state.Games.end());
  EXPECT_EQ(own->Name, "Gem");
  // Rivals released games too: four in this seeded year since the shipped kbx.ini gave bugs
  // their weight in sales and reviews (it was five before, on other sales).
  EXPECT_GE(state.GameCount(), 5);

  const std::vector<std::string> titles = frontend.MessageTitles();
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Hall Of Fame"), 1);
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Finished!"), 1);
  // The firm made the list of its difficulty with the cash it had in January 1981.
  std::vector<std::string> holders;
  for (int i = 1; i <= 10; ++i)
    holders.push_back(ReadValue(folder / "kbx.ini", "<EASY>", "HOF" + std::to_string(i) + "N"));
  EXPECT_NE(std::find(holders.begin(), holders.end(), state.PlayerName + "/" + state.FirmName),
            holders.end());
}

}  // namespace
}  // namespace kbx
