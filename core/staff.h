// Employees are kept in their text form "Name/Pay/Project/Skill" in the staff collections.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace kbx {

std::string EncodeStaff(const StaffMember& member);
StaffMember DecodeStaff(std::string_view text);

// Rewrites the member at 1-based `index` of `collection`, keeping its position.
void ReplaceStaff(std::vector<std::string>& collection, int index, const StaffMember& member);

// A candidate's hiring fee or weekly wage: Int(P × F), where P = Skill × factor is a 16-bit
// product and F the random factor in [0.5, 1.5); stopped at the 16-bit edges.
int16_t PayFor(int16_t skill, int16_t factor, float f);

// Employees and candidates never carry a "/" in their name (it would break the text form);
// it is replaced by a blank.
std::string StaffName(std::string_view name);

}  // namespace kbx
