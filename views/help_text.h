// The help the player reads inside the game: how to play, every key, the budget rows, how
// buyers choose and how reviews score, with the numbers of the difficulty being played.
#pragma once

#include <string>

#include "core/game_state.h"

namespace kbx {

// The help as rich text (simple HTML). Every number comes from the tuning in force and
// kbx.ini, never from the text itself.
std::string HelpHtml(const GameState& state);

}  // namespace kbx
