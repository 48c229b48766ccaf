// The scoring loop built for each instruction set.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "market/scoring_choice.h"
#include "market/stock.h"

namespace kbx {

// The week's buyers: each draws a taste, scores every game in stock with `version` and buys
// the best one. When `choices` is given, it gets each buyer's game (its index in Games, 0 for
// none).
void SellToBuyers(ScoringVersion version, GameState& state, Stock& stock, int buyers,
                  int16_t* choices);

}  // namespace kbx
