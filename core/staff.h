// Employees are kept in their text form "Name/Pay/Project/Skill" in the staff collections.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace kbx {

std::string EncodeStaff(const StaffMember& member);
StaffMember DecodeStaff(std::string_view text);

// Rewrites the member at 1-based `index` of `collection`, keeping its position.
void ReplaceStaff(std::vector<std::string>& collection, int index, const StaffMember& member);

// Employees and candidates never carry a "/" in their name (it would break the text form);
// it is replaced by a blank.
std::string StaffName(std::string_view name);

}  // namespace kbx
