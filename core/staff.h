// Employees: their pay, their names, and how the game rewrites one of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace kbx {

// A candidate's hiring fee or weekly wage: Int(P × F), where P = Skill × factor is a 16-bit
// product and F the random factor in [0.5, 1.5); stopped at the 16-bit edges.
int16_t PayFor(int16_t skill, int16_t factor, float f);

// Employees and candidates never carry a "/" in their name (the saved game separates an
// employee's fields with it); it is replaced by a blank.
std::string StaffName(std::string_view name);

// The game writes `member` anew after it changed him (hired him, moved him onto a project or
// off one): his name is cleaned as a saved employee's must be, and the line he was loaded from
// no longer stands for him.
void RewriteStaff(StaffMember& member);

// Name, skill, pay and project alike (the saved line aside).
bool SameRecord(const StaffMember& a, const StaffMember& b);

}  // namespace kbx
