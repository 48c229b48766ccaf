// The dates the projects window shows for a project with the team it has: when its development
// ends and when it is released after the beta-testing the help recommends, and a warning when
// no tester will be free to test it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace kbx {

// The lines for `project`; none for a project in testing (its stage says when it comes out).
std::vector<std::string> ProjectDateLines(const GameState& state, int16_t project);

}  // namespace kbx
