/*
 * Supplies the projects window with its list rows, its detail texts and the choice of a team. The
 * rows list only unreleased projects, so ProjectRows and ProjectOfRow must skip the same projects
 * to keep row numbers and project numbers in step. Choosing a team issues a command that frees the
 * present team, opens the selection list with the former members marked, and then issues a second
 * command that assigns the rows chosen. The detail texts only format a Project's fields.
 */
#include "views/project_view.h"

#include "core/genre.h"
#include "core/numbers.h"
#include "core/staff.h"

namespace kbx {

std::vector<std::string> ProjectRows(const GameState& state) {
  std::vector<std::string> rows;
  for (int16_t i = 1; i <= state.ProjCount(); ++i)
    if (state.Projects[i].Stage != kStageReleased) rows.push_back(state.Projects[i].Name);
  return rows;
}

// Counts unreleased projects in number order until the counter reaches `row`. For example, with
// project 2 released, row 1 is project 3. A negative row, or one past the last unreleased project,
// gives 0.
int16_t ProjectOfRow(const GameState& state, int row) {
  if (row < 0) return 0;
  int count = 0;
  for (int16_t i = 1; i <= state.ProjCount(); ++i) {
    if (state.Projects[i].Stage == kStageReleased) continue;
    if (count++ == row) return i;
  }
  return 0;
}

// Any other stage, including released, gives an empty string.
std::string StageText(int16_t stage) {
  switch (stage) {
    case kStageDeveloping:
      return "Not ready for announcement";
    case kStageContract:
      return "In progress";
    case kStageReady:
      return "Ready for announcement";
    case kStageTesting:
      return "Testing";
    default:
      return "";
  }
}

std::string StageLine(const Project& project) {
  std::string line = StageText(project.Stage);
  // The turn finds the count at 0 one week after the last week of testing.
  if (project.Stage != kStageTesting || project.BetaWeeks < 0) return line;
  // The counter counts down, and the release comes one turn after it reaches 0, so a counter of 3
  // is shown as release in 4 weeks. A negative counter shows the stage alone.
  const int weeks = project.BetaWeeks + 1;
  return line + ", release in " + WeeksText(weeks);
}

std::string PublisherText(const GameState& state, const Project& project) {
  // Publishers are numbered 1..kPublisherCount, and any other value, such as 0, means there is no
  // contract.
  if (project.Publisher < 1 || project.Publisher > kPublisherCount) return "None";
  return state.Publishers[project.Publisher].Name;
}

std::string QualityText(const Project& project) { return std::to_string(project.Quality) + "%"; }

std::string TechText(const GameState& state, const Project& project) {
  // A maximum of 0 or less would make the division meaningless, so it shows 0%.
  if (state.MaxTech <= 0) return "0%";
  return std::to_string(ToInt32(static_cast<double>(project.Tech) / state.MaxTech * 100)) + "%";
}

std::string GenreText(const Project& project) {
  const auto percent = [](float share) {
    return std::to_string(ToInt32(static_cast<double>(share) * 100));
  };
  return "Action: " + percent(project.Action) + "%, Strategy: " + percent(project.Strategy) +
         "% Logic: " + percent(project.Logic) + "%. (" +
         GenreName(project.Action, project.Strategy, project.Logic) + ")";
}

// The bar's fraction is held to 0..1, but the percentage is not capped in the same way: 150 done
// of 100 needed gives a full bar with 150%, and a negative done count gives an empty bar with a
// negative percentage.
Progress ProgressOf(int32_t done, int32_t needed) {
  if (needed <= 0) return {1.0, 100};
  const double fraction = static_cast<double>(done) / needed;
  Progress progress;
  progress.fraction = fraction < 0 ? 0 : fraction > 1 ? 1 : fraction;
  progress.percent = static_cast<int>(Clamp32(Int(fraction * 100)));
  return progress;
}

std::string TeamCaption(int mode) {
  return mode == kSelectDesigners ? "Choose designers..." : "Choose programmers...";
}

void ReleaseTeam(GameState& state, int mode, int16_t project) {
  // Only the programmer and designer modes are handled: any other mode, testers included, leaves
  // everyone where they are.
  if (mode != kSelectProgrammers && mode != kSelectDesigners) return;
  std::vector<StaffMember>& staff = mode == kSelectDesigners ? state.Designers : state.Programmers;
  for (StaffMember& member : staff) {
    if (member.Project != project) continue;
    member.Project = 0;
    RewriteStaff(member);
  }
}

// The row is changed in place, so after the call the caller holds the plain row, and the result
// says whether the member had been on the project.
bool TakeWasOnProjectMark(std::string& row) {
  const std::string_view mark = kWasOnProject;
  if (!row.ends_with(mark)) return false;
  row.erase(row.size() - mark.size());
  return true;
}

std::vector<bool> TeamMembers(const GameState& state, int mode, int16_t project) {
  std::vector<bool> members;
  if (mode != kSelectProgrammers && mode != kSelectDesigners) return members;
  const std::vector<StaffMember>& staff =
      mode == kSelectDesigners ? state.Designers : state.Programmers;
  for (const StaffMember& member : staff)
    members.push_back(project != 0 && member.Project == project);
  return members;
}

bool SelectTeam(GameState& state, Frontend& frontend, int mode, int16_t project) {
  CommandIssuer commands(state, frontend);
  return SelectTeam(commands, frontend, mode, project);
}

bool SelectTeam(CommandIssuer& commands, Frontend& frontend, int mode, int16_t project) {
  GameState& state = commands.State();
  if (project < 0 || project > state.ProjCount()) return false;
  const int16_t stage = state.Projects[project].Stage;
  if (stage == kStageTesting || stage == kStageReleased) return false;
  // The team is freed before the list opens; its members are marked in the list.
  const std::vector<bool> wasOn = TeamMembers(state, mode, project);
  std::vector<int> team;
  for (size_t i = 0; i < wasOn.size(); ++i)
    if (wasOn[i]) team.push_back(static_cast<int>(i));
  // The freeing is a ChooseTeamCommand with project 0 and the indices of the former members,
  // issued only when there were any. It comes before SelectionRows, so the rows are built after
  // those members are freed.
  if (!team.empty()) commands.Issue(ChooseTeamCommand{mode, 0, team});
  std::vector<std::string> rows = SelectionRows(state, mode);
  // The marks are placed by index, so the rows and wasOn must list the staff in the same order.
  // The bound on both sizes keeps the shorter of the two from being read past its end.
  for (size_t i = 0; i < rows.size() && i < wasOn.size(); ++i)
    if (wasOn[i]) rows[i] += kWasOnProject;
  state.session.SelectCaption = TeamCaption(mode);
  const std::vector<int> chosen =
      frontend.ChooseRows(SelectionKind(mode), state.session.SelectCaption, rows);
  // The chosen rows are issued as the list returns them, even when it returns none.
  commands.Issue(ChooseTeamCommand{mode, project, chosen});
  return true;
}

}  // namespace kbx
