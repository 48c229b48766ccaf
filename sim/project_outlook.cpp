#include "sim/project_outlook.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kbx {

namespace {

// Bugs below half a bug count as none: the weeks are whole, the bugs expected are not.
constexpr double kNoBugs = 0.5;

template <typename Keep>
TeamFigures TeamOf(const GameState& state, Keep keep) {
  TeamFigures team;
  const double bugPack = static_cast<double>(state.tuning.PrgBugsMod);
  for (const StaffMember& member : state.Programmers) {
    if (!keep(member)) continue;
    ++team.programmers;
    team.pace.programming += member.Skill;
    team.bugsAWeek += std::clamp((100.0 - member.Skill) / 100.0, 0.0, 1.0) * bugPack;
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
  for (const StaffMember& member : state.Testers) {
    if (member.Project != 0) continue;
    ++figures.testers;
    figures.removedAWeek += std::clamp(member.Skill / 100.0, 0.0, 1.0) *
                            static_cast<double>(state.tuning.QABugsMod) / 2.0;
  }
  return figures;
}

TestingPlan PlanTesting(const GameState& state, const Project& project, const TeamFigures& team) {
  TestingPlan plan;
  plan.testers = FreeTesters(state);
  plan.bugsAtEnd = std::max<double>(project.Bugs, 0);
  // Only programming under way makes bugs; a project in testing has all it will have.
  const int64_t left = static_cast<int64_t>(project.PrgNeeded) - project.PrgDone;
  if (project.Stage != kStageTesting && left > 0 && team.pace.programming > 0)
    plan.bugsAtEnd += static_cast<double>(left) / team.pace.programming * team.bugsAWeek;
  if (plan.bugsAtEnd < kNoBugs) {
    plan.weeks = 0;
    return plan;
  }
  plan.bugsLeft = plan.bugsAtEnd;
  if (!(plan.testers.removedAWeek > 0)) return plan;
  const double weeks = std::ceil(plan.bugsAtEnd / plan.testers.removedAWeek);
  if (!(weeks <= std::numeric_limits<int16_t>::max())) return plan;
  plan.weeks = static_cast<int16_t>(weeks);
  plan.bugsLeft = std::max(plan.bugsAtEnd - weeks * plan.testers.removedAWeek, 0.0);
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
