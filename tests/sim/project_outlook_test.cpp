#include "sim/project_outlook.h"

#include <gtest/gtest.h>

#include "sim/bug_outlook.h"
#include "sim/development.h"
#include "tests/sim/sim_test_state.h"
#include "tests/support/scripted_frontend.h"

namespace kbx {
namespace {

// Two projects under contract, the programmers split between them.
GameState SplitTeams(uint64_t seed) {
  GameState state = test::SimState(seed);
  const int16_t tank = test::AddProject(state, "Tank", kStageContract, 2000, 400);
  const int16_t maze = test::AddProject(state, "Maze", kStageContract, 2000, 400);
  const int16_t skills[] = {40, 60, 55, 70, 45};
  for (int i = 0; i < 5; ++i)
    test::Hire(state.Programmers, "P" + std::to_string(i), 10, skills[i], i < 2 ? tank : maze);
  test::Hire(state.Designers, "D", 10, 50, tank);
  test::Hire(state.Designers, "E", 10, 50, maze);
  test::Hire(state.Testers, "T", 10, 80);
  return state;
}

// The estimate with a split team against the week the project really finished: the team of 2
// of 5 programmers takes far longer than the whole staff would.
TEST(ProjectDates, ASplitTeamsEstimateMeetsTheRealWeek) {
  for (const uint64_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE(seed);
    GameState state = SplitTeams(seed);
    const ProjectDates split = DatesWithTeam(state, state.Projects[1], ProjectTeam(state, 1));
    const ProjectDates whole = DatesWithTeam(state, state.Projects[1], [&] {
      TeamFigures all = ProjectTeam(state, 1);
      all.pace.programming += ProjectTeam(state, 2).pace.programming;
      return all;
    }());
    ASSERT_TRUE(split.developmentEnds.has_value());
    EXPECT_EQ(split.developmentEnds->weeks, 20);  // 2000 points at 100 a week
    EXPECT_EQ(whole.developmentEnds->weeks, 8);   // 2000 points at 270 a week

    // The turn that ends its development asks for the weeks of testing.
    test::ScriptedFrontend frontend;
    frontend.texts.push_back(std::string("1"));
    int weeks = 0;
    while (state.Projects[1].Stage == kStageContract && weeks < 100) {
      DevelopmentStep(state);
      StageScan(state, frontend);
      ++weeks;
    }
    EXPECT_NEAR(weeks, split.developmentEnds->weeks, 2);
  }
}

TEST(ProjectDates, TheTestingTheHelpRecommends) {
  GameState state = SplitTeams(1);
  const TeamFigures tank = ProjectTeam(state, 1);
  EXPECT_EQ(tank.programmers, 2);
  EXPECT_DOUBLE_EQ(tank.pace.programming, 100);
  // Skills 40 and 60 make a pack of 10 bugs with the chances 0.6 and 0.4.
  EXPECT_DOUBLE_EQ(tank.bugsAWeek, 10);
  state.Projects[1].Bugs = 5;
  state.Projects[1].PrgDone = 1800;
  state.Projects[1].DesDone = 400;
  // A game may keep -ln(0.9) / 0.1 = 1.05 bugs.
  state.tuning.BugsMod = 0.1f;
  state.tuning.SBugs = 5;
  // 5 bugs, 10 more in the first week and 6 in the second, when the programmer of skill 60
  // finishes the programming and so makes none; the tester of skill 80 removes 0.8 × 10 / 2 =
  // 4 a week, so 4 weeks typed (5 of testing) leave 1.
  TestingPlan plan = PlanTesting(state, state.Projects[1], tank);
  EXPECT_DOUBLE_EQ(plan.bugsAtEnd, 21);
  EXPECT_EQ(plan.testers.testers, 1);
  ASSERT_TRUE(plan.weeks.has_value());
  EXPECT_EQ(*plan.weeks, 5);
  EXPECT_DOUBLE_EQ(plan.bugsLeft, 1);
  const ProjectDates dates = DatesWithTeam(state, state.Projects[1], tank);
  EXPECT_EQ(dates.developmentEnds->weeks, 2);
  EXPECT_EQ(dates.release->weeks, 2 + 5 + 1);

  // A weak tester is never waited for: at most eight weeks typed, whatever is left.
  state.Testers[0].Skill = 2;
  plan = PlanTesting(state, state.Projects[1], tank);
  EXPECT_EQ(plan.weeks, kLongestRecommendedTesting + 1);
  EXPECT_NEAR(plan.bugsLeft, 21 - 9 * 0.1, 1e-9);
  state.Testers[0].Skill = 80;
  // Where bugs cost no points, no testing is recommended.
  state.tuning.SBugs = 0;
  EXPECT_EQ(PlanTesting(state, state.Projects[1], tank).weeks, 0);
  state.tuning.SBugs = 5;

  // With the tester busy, nobody removes them; with no bugs, no testing is needed.
  state.Testers[0] = StaffMember{.Name = "T", .Skill = 80, .Pay = 10, .Project = 2};
  plan = PlanTesting(state, state.Projects[1], tank);
  EXPECT_FALSE(plan.weeks.has_value());
  EXPECT_DOUBLE_EQ(plan.bugsLeft, 21);
  state.Projects[1].Bugs = 0;
  state.Projects[1].PrgDone = 2000;
  state.Projects[1].DesDone = 0;
  EXPECT_EQ(PlanTesting(state, state.Projects[1], tank).weeks, 0);
  // Nobody on a project: no date.
  EXPECT_FALSE(DatesWithTeam(state, state.Projects[1], TeamFigures{}).release.has_value());
}

}  // namespace
}  // namespace kbx
