// The rules behind the selection list: which rows it shows in each mode, and what choosing
// rows does. The list window and the weekly turn share them.
//
// Modes: 1 programmers, 2 designers, 3 testers (rows are the staff collection in its order,
// row k - 1 standing for member k), 5 the games ready for announcement (row r standing for
// the (r + 1)-th project in stage 2, in index order).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/frontend.h"
#include "core/game_state.h"
#include "sim/hiring.h"

namespace kbx {

inline constexpr int kSelectProgrammers = 1;
inline constexpr int kSelectDesigners = 2;
inline constexpr int kSelectTesters = 3;
inline constexpr int kSelectGames = 5;

// The question the list asks in a mode (programmers, designers, testers, exhibition games).
Ask SelectionKind(int mode);
// The staff mode (1 to 3) of a staff question or a kind of staff; 0 for any other question.
int SelectionModeOf(Ask kind);
int SelectionModeOf(StaffKind kind);

// The texts of the list's rows: a member's name, followed by " (Occupied)" when he works on
// a project (modes 1 to 3), or the names of the projects in stage 2 (mode 5). Any other mode
// gives an empty list.
std::vector<std::string> SelectionRows(const GameState& state, int mode);

// Puts every chosen member on `project` (modes 1 and 2), keeping the order of the staff. In
// mode 3 only free testers join: a chosen tester who already works on a project stays where
// he is. Project 0 is none: the chosen members leave their projects. Rows outside the list are
// ignored. Refuses (changing nothing, returning why) another mode, a project the game does not
// have, programmers or designers for a game whose development is over, and testers for a game
// not in beta-testing; empty when done.
std::string ApplyStaffSelection(GameState& state, int mode, int16_t project,
                                const std::vector<int>& rows);

// The rows of the members who work on no project (modes 1 to 3), ascending.
std::vector<int> FreeRows(const GameState& state, int mode);

// The projects in stage 2, in index order: row r of the game list stands for element r.
std::vector<int16_t> ReadyProjects(const GameState& state);

// The project that `row` of the game list stood for when the list was shown, after `taken`
// games listed on earlier rows have since left stage 2 (signed with a publisher). 0 when
// there is no such project.
int16_t ReadyProjectForRow(const GameState& state, int row, int taken);

}  // namespace kbx
