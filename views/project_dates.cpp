/*
 * Turns the estimated dates of one project into window lines. It checks the project number and
 * stage, gets the figures of the team on the project, asks for the dates with that team, and
 * writes either the dates or the reason they are unknown. A warning is added when no tester is
 * free.
 */
#include "views/project_dates.h"

#include "core/calendar.h"
#include "core/numbers.h"
#include "sim/project_outlook.h"

namespace kbx {

std::vector<std::string> ProjectDateLines(const GameState& state, int16_t project) {
  std::vector<std::string> lines;
  // Projects are numbered from 1, and a number outside 1..ProjCount gives no lines at all.
  if (project < 1 || project > state.ProjCount()) return lines;
  const Project& p = state.Projects[project];
  if (p.Stage != kStageDeveloping && p.Stage != kStageReady && p.Stage != kStageContract)
    return lines;
  const TeamFigures team = ProjectTeam(state, project);
  const ProjectDates dates = DatesWithTeam(state, p, team);
  if (!dates.developmentEnds || !dates.release) {
    // When either date is missing, the team's size tells the two reasons apart: no programmers and
    // no designers means nobody works on it.
    lines.push_back(team.programmers + team.designers == 0
                        ? "Dates: cannot estimate (nobody works on it)"
                        : "Dates: cannot estimate (work is left that its team does not do, or "
                          "no exhibition has a date)");
  } else {
    std::string end = "With its team: development ends about " +
                      DateText(dates.developmentEnds->date) + " (in " +
                      WeeksText(dates.developmentEnds->weeks);
    if (dates.developmentEnds->exhibition)
      end += ", signed at " + dates.developmentEnds->exhibition->name;
    end += "); released about " + DateText(dates.release->date);
    const std::optional<int16_t> weeks = dates.testing.weeks;
    if (weeks && *weeks > 0)
      end += " after " + WeeksText(*weeks) + " of testing, as the help recommends";
    else if (!weeks)
      end += ", untested";
    lines.push_back(end);
  }
  // This warning is checked on its own, so it is shown even when the dates could not be estimated.
  if (dates.testing.testers.testers == 0)
    lines.push_back(
        "No tester is free: when its development ends nobody can beta-test it. Hire "
        "a tester before then.");
  return lines;
}

}  // namespace kbx
