/*
 * Maps the selection list's numeric modes to staff collections, questions and row texts, and
 * applies a chosen set of rows to the staff. StaffFor is the single place that picks the
 * collection for modes 1 to 3, used by FreeRows, SelectionRows and ApplyStaffSelection. The game
 * list of mode 5 goes through ReadyProjects instead. ReadyProjectForRow maps a row of a list shown
 * earlier back to its project after some games have left stage 2.
 */
#include "sim/selection.h"

#include <algorithm>

#include "core/staff.h"

namespace kbx {

namespace {

// The staff collection a mode chooses from; nullptr for the game list and unknown modes.
template <typename State>
auto StaffFor(State& state, int mode) -> decltype(&state.Programmers) {
  // The return type follows the constness of State, so one template serves both the const readers
  // and ApplyStaffSelection.
  switch (mode) {
    case kSelectProgrammers:
      return &state.Programmers;
    case kSelectDesigners:
      return &state.Designers;
    case kSelectTesters:
      return &state.Testers;
    default:
      return nullptr;
  }
}

}  // namespace

std::vector<int> FreeRows(const GameState& state, int mode) {
  std::vector<int> rows;
  if (const std::vector<StaffMember>* staff = StaffFor(state, mode))
    for (size_t k = 0; k < staff->size(); ++k)
      if ((*staff)[k].Project == 0) rows.push_back(static_cast<int>(k));
  return rows;
}

Ask SelectionKind(int mode) {
  switch (mode) {
    case kSelectDesigners:
      return Ask::kDesigners;
    case kSelectTesters:
      return Ask::kTesters;
    case kSelectGames:
      return Ask::kExpoGames;
    default:
      // Unknown modes fall back to the programmers question.
      return Ask::kProgrammers;
  }
}

int SelectionModeOf(Ask kind) {
  switch (kind) {
    case Ask::kProgrammers:
      return kSelectProgrammers;
    case Ask::kDesigners:
      return kSelectDesigners;
    case Ask::kTesters:
      return kSelectTesters;
    default:
      // Ask::kExpoGames also gives 0 rather than kSelectGames, so this and SelectionKind undo each
      // other only for modes 1 to 3.
      return 0;
  }
}

int SelectionModeOf(StaffKind kind) {
  switch (kind) {
    case StaffKind::kProgrammer:
      return kSelectProgrammers;
    case StaffKind::kDesigner:
      return kSelectDesigners;
    case StaffKind::kTester:
      break;
  }
  // A tester, or any value outside the enumerators, gives mode 3.
  return kSelectTesters;
}

std::vector<std::string> SelectionRows(const GameState& state, int mode) {
  std::vector<std::string> rows;
  if (const std::vector<StaffMember>* staff = StaffFor(state, mode)) {
    for (const StaffMember& member : *staff) {
      rows.push_back(member.Project != 0 ? member.Name + " (Occupied)" : member.Name);
    }
  } else if (mode == kSelectGames) {
    for (int16_t p : ReadyProjects(state)) rows.push_back(state.Projects[p].Name);
  }
  return rows;
}

std::string ApplyStaffSelection(GameState& state, int mode, int16_t project,
                                const std::vector<int>& rows) {
  std::vector<StaffMember>* found = StaffFor(state, mode);
  if (found == nullptr) return "Only programmers, designers or testers can join a project.";
  // Index 0 passes this check and means leaving any project; Projects[0] is read for its stage,
  // but the test below ignores it.
  if (project < 0 || project > state.ProjCount()) return "There is no such project.";
  // Project 0 is none: the chosen members leave their projects. Testers work on a game in
  // beta-testing, the others on one still being developed.
  const int16_t stage = state.Projects[static_cast<size_t>(project)].Stage;
  // For example, programmers may join a project at kStageReady while testers are refused for it.
  // Any stage other than testing or released admits programmers and designers.
  if (project != 0 && (mode == kSelectTesters ? stage != kStageTesting
                                              : stage == kStageTesting || stage == kStageReleased))
    return mode == kSelectTesters ? "Only a game in beta-testing takes testers."
                                  : "The development of this game is over.";
  std::vector<StaffMember>& staff = *found;
  // Walks the staff in order and looks each index up in rows, so duplicate or out-of-range rows
  // have no effect and members change in staff order.
  for (size_t k = 0; k < staff.size(); ++k) {
    if (std::find(rows.begin(), rows.end(), static_cast<int>(k)) == rows.end()) continue;
    StaffMember& member = staff[k];
    // A busy tester keeps his project even when project is 0, so testers cannot be released this
    // way.
    if (mode == kSelectTesters && member.Project != 0) continue;
    member.Project = project;
    RewriteStaff(member);
  }
  return {};
}

std::vector<int16_t> ReadyProjects(const GameState& state) {
  std::vector<int16_t> ready;
  for (int16_t i = 1; i <= state.ProjCount(); ++i)
    if (state.Projects[i].Stage == kStageReady) ready.push_back(i);
  return ready;
}

int16_t ReadyProjectForRow(const GameState& state, int row, int taken) {
  // The games taken since the list was shown all stood on earlier rows, so the project of
  // `row` has moved up by that many places among those still in stage 2.
  const int place = row - taken;
  // A row below taken would be one of the games that left, so it gives 0. For example, ready
  // projects 3, 5 and 8 were shown on rows 0 to 2 and 3 has since been signed (taken 1): row 2
  // gives place 1 in the new list 5, 8, which is 8.
  if (row < 0 || place < 0) return 0;
  const std::vector<int16_t> ready = ReadyProjects(state);
  return place < static_cast<int>(ready.size()) ? ready[static_cast<size_t>(place)] : 0;
}

}  // namespace kbx
