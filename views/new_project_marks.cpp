/*
 * Computes and formats the marks the new-project window shows before the player confirms: the
 * quality threshold, the bugs expected at the end of development, the technology pass share now
 * and at release, and the dates. MarksOfNewProject builds the project on a scratch state through
 * CreateProject, then estimates with the staff who are free. NewProjectMarkLines turns the marks
 * into lines and stops early once technology or dates cannot be estimated.
 */
#include "views/new_project_marks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/calendar.h"
#include "core/numbers.h"
#include "market/estimates.h"
#include "sim/bug_outlook.h"
#include "sim/selection.h"
#include "views/bug_lines.h"

namespace kbx {

namespace {

// The project CreateProject would make of `input`, made in a state of its own that holds only
// what the rule reads.
std::optional<Project> ProjectAsDesigned(const GameState& state, const NewProjectInput& input) {
  // Building on a copy lets CreateProject run without adding a project to, or spending cash from,
  // the game being played.
  GameState copy;
  copy.tuning = state.tuning;
  copy.MaxTech = state.MaxTech;
  copy.CurTech = state.CurTech;
  copy.curDate = state.curDate;
  copy.CurCash = std::numeric_limits<int32_t>::max();  // the marks show even for money not there
  // A returned project id of 0 means the input was refused; the marks then keep only the quality
  // and the rival's share.
  if (CreateProject(copy, input).project == 0) return std::nullopt;
  return copy.Projects.back();
}

}  // namespace

NewProjectMarks MarksOfNewProject(const GameState& state, const NewProjectInput& input,
                                  std::optional<int16_t> betaWeeks, int16_t rivalGame) {
  NewProjectMarks marks;
  marks.quality = FindQualityMark(state, input.quality);
  // Games are indexed from 1 to GameCount, so a rivalGame of 0 or out of range leaves the rival
  // share empty.
  if (rivalGame >= 1 && rivalGame <= state.GameCount())
    marks.rivalTechShareNow = TechnologyPassShare(state.Games[rivalGame].Tech, state.MaxTech);
  const std::optional<Project> project = ProjectAsDesigned(state, input);
  if (!project) return marks;
  marks.bugsAtEnd = BugsWhenDeveloped(state, *project, TeamSkills(state, kSelectProgrammers, 0));
  // The project's technology is converted with Clamp16 to the 16-bit value TechnologyPassShare
  // takes.
  const int16_t tech = Clamp16(project->Tech);
  marks.techShareNow = TechnologyPassShare(tech, state.MaxTech);
  // The team chosen after OK can only be the staff working on no other project.
  const TeamFigures team = FreeTeam(state);
  const TestingPlan testing = PlanTesting(state, *project, team);
  marks.freeTesters = testing.testers.testers;
  marks.recommendedTesting = !betaWeeks.has_value();
  // The player's weeks win; with none given, the plan's recommendation is used, or 0 if there is
  // none. Negatives become 0, so a nullopt input with a plan of 3 gives 3 weeks, marked as
  // recommended.
  marks.betaWeeks = std::max<int16_t>(betaWeeks.value_or(testing.weeks.value_or(0)), 0);
  // The end of development is estimated with 0 testing weeks, and the release with the chosen beta
  // weeks.
  marks.developmentEnds = EstimateRelease(state, *project, team.pace, 0);
  marks.release = EstimateRelease(state, *project, team.pace, marks.betaWeeks);
  if (marks.release)
    marks.techShareAtRelease =
        TechnologyPassShare(tech, MaxTechForSalesIn(state, marks.release->weeks));
  return marks;
}

std::vector<std::string> NewProjectMarkLines(const NewProjectMarks& marks) {
  std::vector<std::string> lines;
  const QualityMark& q = marks.quality;
  // An empty quality means no quality passes, and 0 means every game passes; only a positive
  // threshold gets the money and reached clauses.
  if (!q.quality) {
    lines.push_back("Quality: no quality passes the buyers' quality test");
  } else if (*q.quality == 0) {
    lines.push_back("Quality: every game passes the buyers' quality test");
  } else {
    std::string line =
        "Quality: the buyers' quality test passes from " + std::to_string(*q.quality) + "%";
    if (q.money) line += " (" + CashText(*q.money) + ")";
    line += q.reached ? "; this money reaches it" : "; this money does not reach it";
    lines.push_back(line);
  }
  lines.push_back(NewProjectBugsLine(marks.bugsAtEnd));

  // Without a technology share no technology or date lines follow.
  if (!marks.techShareNow) {
    lines.push_back("Technology: cannot estimate (no technology ceiling)");
    return lines;
  }
  std::string now =
      "Technology test: passes " + PercentText(*marks.techShareNow) + " of buyers now";
  if (marks.rivalTechShareNow) now += " (best rival " + PercentText(*marks.rivalTechShareNow) + ")";
  lines.push_back(now);
  // The date lines need all three estimates; if any is missing, one explanation line replaces
  // them.
  if (!marks.developmentEnds || !marks.release || !marks.techShareAtRelease) {
    lines.push_back(
        "Dates: cannot estimate (no free programmers and designers, or no exhibition date)");
    return lines;
  }
  const ReleaseEstimate& end = *marks.developmentEnds;
  std::string dev = "With all free programmers and designers: development ends about " +
                    DateText(end.date) + " (in " + WeeksText(end.weeks);
  if (end.exhibition) dev += ", signed at " + end.exhibition->name;
  lines.push_back(dev + ")");
  const ReleaseEstimate& r = *marks.release;
  std::string out = "Released about " + DateText(r.date) + " (in " + WeeksText(r.weeks) + ", ";
  if (marks.betaWeeks == 0)
    out += "untested";
  else
    out += "after " + WeeksText(marks.betaWeeks) + " of testing";
  // The free-tester note appears only when the weeks came from the recommendation rather than from
  // the player.
  if (marks.recommendedTesting)
    out += marks.freeTesters == 0
               ? ", no free tester"
               : ", as the help recommends for your " + std::to_string(marks.freeTesters) +
                     (marks.freeTesters == 1 ? " free tester" : " free testers");
  out += "): its technology passes " + PercentText(*marks.techShareAtRelease) + " of buyers then";
  lines.push_back(out);
  return lines;
}

}  // namespace kbx
