/*
 * Tests the bug estimates shown to the player: ProjectBugsLine for a project in development and
 * one in testing, BetaTestingProject and BetaTestingPanel for the beta-testing prompt, and the
 * bugs figure MarksOfNewProject gives for a project not yet started. Each test starts from
 * TwoProjects and hires staff through Hire, so the same call is checked before and after someone
 * is assigned. Staff on project 0 count as free, and staff on another project are left out of
 * every figure.
 */
#include "views/bug_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/staff.h"
#include "views/new_project_marks.h"

namespace kbx {
namespace {

// The tests address Quest as project 1 (in development, 3 bugs) and Maze as project 2 (in testing,
// 20 bugs), as the calls below with 1 and 2 show.
GameState TwoProjects() {
  GameState state;
  state.MaxTech = 100;
  state.tuning.PrgAnnounce = 0.5f;
  state.tuning.DesAnnounce = 0.5f;
  state.tuning.PrgBugsMod = 2;  // a programmer makes 2 bugs when he makes any
  state.tuning.QABugsMod = 4;   // a tester removes 2 on average when he removes any
  Project developing;
  developing.Name = "Quest";
  developing.Stage = kStageContract;
  developing.PrgNeeded = 100;
  developing.Bugs = 3;
  state.Projects.push_back(developing);
  // The copy keeps PrgNeeded 100, so only the name, stage and bug count differ between the two
  // projects.
  Project testing = developing;
  testing.Name = "Maze";
  testing.Stage = kStageTesting;
  testing.Bugs = 20;
  state.Projects.push_back(testing);
  return state;
}

// The third field is the wage, and project 0 leaves the member free for whatever the test asks
// next.
void Hire(std::vector<StaffMember>& staff, int16_t skill, int16_t project) {
  staff.push_back(StaffMember{"X", skill, 10, project});
}

TEST(ProjectBugsLine, SoFarAndExpected) {
  GameState state = TwoProjects();
  EXPECT_EQ(ProjectBugsLine(state, 1),
            "Bugs: 3 so far; when development ends: cannot estimate (no programmer on it)");
  // Skill 50 adds 50 points and makes 1 bug a week: one such week, then the capped one.
  Hire(state.Programmers, 50, 1);
  EXPECT_EQ(ProjectBugsLine(state, 1), "Bugs: 3 so far, about 4 when development ends");
  EXPECT_EQ(ProjectBugsLine(state, 2), "Bugs: 20 so far, no tester on it");
  // BetaWeeks 0: the testers work once more, in the turn that releases it.
  Hire(state.Testers, 50, 2);
  // One tester of skill 50 working one more turn takes the 20 bugs down to about 19.
  EXPECT_EQ(ProjectBugsLine(state, 2), "Bugs: 20 so far, about 19 at release (1 tester)");
  // A project number past the list gives an empty line instead of an estimate.
  EXPECT_EQ(ProjectBugsLine(state, 9), "");
}

TEST(BetaTestingPanel, FollowsTheWeeksTypedWithTheFreeTesters) {
  GameState state = TwoProjects();
  const std::string prompt = "Developing of Maze finished. Enter duration of beta-testing.";
  // The project is found from the name in the prompt; Quest, which is not in testing, gives 0.
  ASSERT_EQ(BetaTestingProject(state, prompt), 2);
  EXPECT_EQ(
      BetaTestingProject(state, "Developing of Quest finished. Enter duration of beta-testing."),
      0);

  // The typed weeks plus one are tested, so 3 typed gives 4 weeks; with no free tester the count
  // stays at 20.
  EXPECT_EQ(BetaTestingPanel(state, 2, "3"),
            "Bugs now: 20. Free: 0 testers.\n3 weeks typed: tested for 4 weeks, but no tester "
            "is free: 20 bugs stay.");
  Hire(state.Testers, 50, 0);
  Hire(state.Testers, 50, 0);
  // Only the two testers on project 0 count as free, so the panel says 2.
  Hire(state.Testers, 90, 1);  // busy elsewhere
  EXPECT_EQ(BetaTestingPanel(state, 2, "3"),
            "Bugs now: 20. Free: 2 testers.\n3 weeks typed: tested for 4 weeks, about 12 bugs "
            "at release with all of them.");
  // Leading spaces and a trailing word are ignored: 1 typed gives 2 weeks of testing, which leaves
  // 16 bugs against 12 after 4 weeks.
  EXPECT_EQ(BetaTestingPanel(state, 2, " 1 week"),
            "Bugs now: 20. Free: 2 testers.\n1 week typed: tested for 2 weeks, about 16 bugs "
            "at release with all of them.");
  // Zero, empty, non-numeric and negative input all mean release this week with no testing.
  for (const char* none : {"0", "", "soon", "-4"})
    EXPECT_EQ(BetaTestingPanel(state, 2, none),
              "Bugs now: 20. Free: 2 testers.\nNo testing: released this week with 20 bugs.")
        << none;
  // A huge week count drives the estimate down to 0 and never below it.
  EXPECT_NE(BetaTestingPanel(state, 2, "99999").find("about 0 bugs"), std::string::npos);
}

// The only programmer is busy on Quest, so no free programmer remains and bugsAtEnd is empty.
TEST(NewProjectMarks, TheBugsOnlyTheFreeProgrammersWouldLeave) {
  GameState state = TwoProjects();
  state.tuning.BasePoints = 400;
  state.tuning.ActionBalance = 0.5f;
  state.tuning.QualExp = 2;
  NewProjectInput input;
  input.tech = 50;
  Hire(state.Programmers, 60, 1);  // busy on Quest
  NewProjectMarks marks = MarksOfNewProject(state, input, 0);
  EXPECT_EQ(marks.bugsAtEnd, std::nullopt);
  EXPECT_EQ(NewProjectMarkLines(marks)[1], "Bugs: cannot estimate (no free programmer)");
  Hire(state.Programmers, 10, 0);
  const double slow = MarksOfNewProject(state, input, 0).bugsAtEnd.value_or(0);
  Hire(state.Programmers, 90, 0);
  const double both = MarksOfNewProject(state, input, 0).bugsAtEnd.value_or(0);
  // The skilled one finishes sooner and makes few bugs: fewer in all.
  EXPECT_GT(slow, both);
  EXPECT_GT(both, 0);
}

}  // namespace
}  // namespace kbx
