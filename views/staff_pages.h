// Browsing the firm's staff one kind at a time, and firing.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"
#include "sim/hiring.h"

namespace kbx {

// A staff page is the page counter modulo 3: 1 programmers, 2 designers, 0 testers. The
// window opens on kFirstStaffPage. Pages are kept reduced to 0..2, so stepping never runs
// out of range however often the player turns them.
inline constexpr int kFirstStaffPage = 1;

// Forward: programmers → designers → testers → programmers.
int NextStaffPage(int page);
// Back: designers → programmers → testers → designers.
int PreviousStaffPage(int page);

StaffKind StaffPageKind(int page);
// "Programmers", "Designers", "Quality Assurance".
std::string StaffPageCaption(int page);

// The names of the members of `kind`, in order: row k - 1 stands for member k.
std::vector<std::string> StaffNames(const GameState& state, StaffKind kind);

// Member k's weekly wage in plain decimal; empty when there is no member k.
std::string StaffWageText(const GameState& state, StaffKind kind, int k);

// The name of member k's project, or "None" when he is on no project (or on none the game
// knows). Empty when there is no member k.
std::string StaffProjectText(const GameState& state, StaffKind kind, int k);

// Fires member k: he leaves the collection, the others keep their order. No money moves.
// False when there is no member k.
bool FireStaff(GameState& state, StaffKind kind, int k);

}  // namespace kbx
