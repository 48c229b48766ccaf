// What a project is heading for with a given team, worked out from the game as it stands
// without changing it and without drawing a number of its chance: the bugs its programmers are
// expected to leave in it by the end of development, the weeks of beta-testing the help
// recommends for them with the firm's free testers (RecommendedTestingWeeks), and the weeks
// when its development ends and when it is released.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/game_state.h"
#include "sim/outlook.h"

namespace kbx {

// A team's work in an average week: each member adds Skill points (F averages 1), and each
// programmer makes the bugs BugsMadeAWeek gives for his skill.
struct TeamFigures {
  int programmers = 0;
  int designers = 0;
  TeamPace pace;
  double bugsAWeek = 0;
  std::vector<int16_t> programmerSkills;  // in the staff's order
};

// The programmers and designers on `project`.
TeamFigures ProjectTeam(const GameState& state, int16_t project);
// The programmers and designers who work on no project: the team a new project can have.
TeamFigures FreeTeam(const GameState& state);

// The testers who work on no project, and the bugs they remove in an average week
// (BugsRemovedAWeek of each).
struct TesterFigures {
  int testers = 0;
  double removedAWeek = 0;
  std::vector<int16_t> skills;  // in the staff's order
};
TesterFigures FreeTesters(const GameState& state);

// The beta-testing the help recommends for a project.
struct TestingPlan {
  double bugsAtEnd = 0;  // expected when its development ends
  TesterFigures testers;
  // Weeks of testing (the typed weeks plus the turn of the release); nullopt: more bugs are
  // expected than a game should carry and no free tester removes them.
  std::optional<int16_t> weeks;
  double bugsLeft = 0;  // expected at release after those weeks (all without testers)
};

// The plan for `project` worked by `team` until its programming is done, then tested by the
// free testers for the weeks the help recommends (RecommendedTestingWeeks).
TestingPlan PlanTesting(const GameState& state, const Project& project, const TeamFigures& team);

// The two dates of a project with a team: the end of its development (shown at the first
// exhibition after it is ready, when it is not yet signed) and its release after the
// recommended testing.
struct ProjectDates {
  TestingPlan testing;
  std::optional<ReleaseEstimate> developmentEnds;  // nullopt: already in testing, or unknown
  std::optional<ReleaseEstimate> release;          // nullopt: work is left that nobody does
};
ProjectDates DatesWithTeam(const GameState& state, const Project& project, const TeamFigures& team);

}  // namespace kbx
