// The weekly market: buyers choose among the games in stock and buy one copy each.
#pragma once

#include "core/game_state.h"

namespace kbx {

void Sales(GameState& state);

}  // namespace kbx
