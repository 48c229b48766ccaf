// The magazine review of a game that has just come onto the market.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace kbx {

// Reviews Games[game]: rating, the publisher's reputation and an article in MagazineText.
void Review(GameState& state, int16_t game);

}  // namespace kbx
