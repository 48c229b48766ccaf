/*
 * Turns bug counts and estimates into the sentences the windows show. ProjectBugsLine chooses the
 * estimate by the project's stage. BetaTestingProject finds the project by matching the exact
 * question text, and BetaTestingPanel then works out the figures for the weeks typed so far.
 * Testing estimates use BugsAfterTesting with the testers' skills from TeamSkills, and development
 * estimates use BugsWhenDeveloped.
 */
#include "views/bug_lines.h"

#include <cmath>

#include "core/numbers.h"
#include "sim/bug_outlook.h"
#include "sim/development.h"
#include "sim/selection.h"

namespace kbx {

namespace {

// A negative estimate shows as 0, and every estimate is shown with no decimals.
std::string BugsText(double bugs) { return DecimalText(std::max(bugs, 0.0), 0); }

std::string TestersText(size_t count) {
  return std::to_string(count) + (count == 1 ? " tester" : " testers");
}

}  // namespace

std::string ProjectBugsLine(const GameState& state, int16_t project) {
  // An out-of-range project number gives an empty line.
  if (project < 1 || project > state.ProjCount()) return {};
  const Project& p = state.Projects[project];
  std::string line = "Bugs: " + std::to_string(p.Bugs) + " so far";
  if (p.Stage == kStageTesting) {
    const std::vector<int16_t> testers = TeamSkills(state, kSelectTesters, project);
    if (testers.empty()) return line + ", no tester on it";
    // The testers work in this turn's development step and in one more for each week left.
    const int32_t weeks = std::max<int32_t>(p.BetaWeeks, 0) + 1;
    // For example, BetaWeeks 3 gives 4 testing steps, and a negative BetaWeeks gives 1.
    return line + ", about " + BugsText(BugsAfterTesting(state.tuning, p.Bugs, testers, weeks)) +
           " at release (" + TestersText(testers.size()) + ")";
  }
  // A released game shows only its count, with no estimate.
  if (p.Stage == kStageReleased) return line;
  const std::optional<double> atEnd =
      BugsWhenDeveloped(state, p, TeamSkills(state, kSelectProgrammers, project));
  if (!atEnd) return line + "; when development ends: cannot estimate (no programmer on it)";
  return line + ", about " + BugsText(*atEnd) + " when development ends";
}

int16_t BetaTestingProject(const GameState& state, std::string_view prompt) {
  // The search runs from the last project down, so the latest project wins when two share a name.
  for (int16_t p = state.ProjCount(); p >= 1; --p) {
    const Project& project = state.Projects[p];
    // Only a project in testing with no weeks set yet can be the one the question asks about.
    if (project.Stage != kStageTesting || project.BetaWeeks != 0) continue;
    if (prompt == "Developing of " + project.Name + " finished. Enter duration of beta-testing.")
      return p;
  }
  return 0;
}

std::string BetaTestingPanel(const GameState& state, int16_t project, std::string_view reply) {
  if (project < 1 || project > state.ProjCount()) return {};
  const Project& p = state.Projects[project];
  // Project 0 selects the testers who are on no project.
  const std::vector<int16_t> free = TeamSkills(state, kSelectTesters, 0);
  std::string text =
      "Bugs now: " + std::to_string(p.Bugs) + ". Free: " + TestersText(free.size()) + ".\n";
  const int16_t typed = BetaWeeksFromReply(std::string(reply));
  // The weeks actually tested come from TestingWeeksFor and can differ from the weeks typed; 0
  // means the game is released at once.
  const int32_t weeks = TestingWeeksFor(typed);
  if (weeks == 0)
    return text + "No testing: released this week with " + BugsText(p.Bugs) + " bugs.";
  text += WeeksText(typed) + " typed: tested for " + WeeksText(weeks) + ", ";
  if (free.empty()) return text + "but no tester is free: " + BugsText(p.Bugs) + " bugs stay.";
  return text + "about " + BugsText(BugsAfterTesting(state.tuning, p.Bugs, free, weeks)) +
         " bugs at release with all of them.";
}

std::string NewProjectBugsLine(const std::optional<double>& bugsAtEnd) {
  if (!bugsAtEnd) return "Bugs: cannot estimate (no free programmer)";
  return "Bugs: about " + BugsText(*bugsAtEnd) + " when development ends with the free programmers";
}

}  // namespace kbx
