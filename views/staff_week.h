// What each employee did in the last week played, as the staff window and the team's selection
// list show it in a column of their own.
#pragma once

#include <cstddef>
#include <string>

#include "core/game_state.h"

namespace kbx {

// The last week's work of member `index` (0-based) of a staff collection (kind:
// kSelectProgrammers, kSelectDesigners or kSelectTesters), found by his name, skill and pay so
// that firing or hiring someone since does not mix people up; nullptr when he was not on the
// staff then, or the last week is not known.
const StaffWork* LastWeekWorkOf(const GameState& state, int kind, size_t index);

// "48 points, 2 bugs made", "31 points", "3 bugs removed", "no project", "hired since",
// or "not known" after a load until a week has been played.
std::string LastWeekText(const GameState& state, int kind, size_t index);

}  // namespace kbx
