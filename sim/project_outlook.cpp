#include "sim/project_outlook.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sim/bug_outlook.h"
#include "sim/selection.h"
#include "sim/staff_yield.h"

namespace kbx {

namespace {

// Bugs below half a bug count as none: the weeks are whole, the bugs expected are not.

template <typename Keep>
TeamFigures TeamOf(const GameState& state, Keep keep) {
  TeamFigures team;
  for (const StaffMember& member : state.Programmers) {
    if (!keep(member)) continue;
    ++team.programmers;
    team.pace.programming += member.Skill;
    team.bugsAWeek += BugsMadeAWeek(state.tuning, member.Skill);
    team.programmerSkills.push_back(member.Skill);
  }
  for (const StaffMember& member : state.Designers) {
    if (!keep(member)) continue;
    ++team.designers;
    team.pace.design += member.Skill;
  }
  return team;
}

}  // namespace

TeamFigures ProjectTeam(const GameState& state, int16_t project) {
  return TeamOf(state,
                [project](const StaffMember& m) { return project != 0 && m.Project == project; });
}

TeamFigures FreeTeam(const GameState& state) {
  return TeamOf(state, [](const StaffMember& m) { return m.Project == 0; });
}

TesterFigures FreeTesters(const GameState& state) {
  TesterFigures figures;
  figures.skills = TeamSkills(state, kSelectTesters, 0);
  figures.testers = static_cast<int>(figures.skills.size());
  for (int16_t skill : figures.skills)
    figures.removedAWeek += BugsRemovedAWeek(state.tuning, skill);
  return figures;
}

TestingPlan PlanTesting(const GameState& state, const Project& project, const TeamFigures& team) {
  TestingPlan plan;
  plan.testers = FreeTesters(state);
  // Only programming under way makes bugs; a project in testing has all it will have. With
  // programming left and nobody doing it, the bugs are those it has.
  plan.bugsAtEnd = std::max(
      BugsWhenDeveloped(state, project, team.programmerSkills).value_or(project.Bugs), 0.0);
  plan.bugsLeft = plan.bugsAtEnd;
  if (plan.bugsAtEnd <= BugsWanted(state.tuning)) {
    plan.weeks = 0;
    return plan;
  }
  if (!(plan.testers.removedAWeek > 0)) return plan;
  const int32_t weeks =
      TestingWeeksFor(RecommendedTestingWeeks(state.tuning, plan.bugsAtEnd, plan.testers.skills));
  plan.weeks = static_cast<int16_t>(weeks);
  plan.bugsLeft = BugsAfterTesting(state.tuning, plan.bugsAtEnd, plan.testers.skills, weeks);
  return plan;
}

ProjectDates DatesWithTeam(const GameState& state, const Project& project,
                           const TeamFigures& team) {
  ProjectDates dates;
  dates.testing = PlanTesting(state, project, team);
  if (project.Stage == kStageTesting || project.Stage == kStageReleased) {
    dates.release = EstimateRelease(state, project, team.pace, 0);
    return dates;
  }
  // With no testing the turn that ends development releases the game: its date is the end.
  dates.developmentEnds = EstimateRelease(state, project, team.pace, 0);
  if (dates.developmentEnds)
    dates.release = EstimateRelease(state, project, team.pace, dates.testing.weeks.value_or(0));
  return dates;
}

}  // namespace kbx
