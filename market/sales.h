// The weekly market: buyers choose among the games in stock and buy one copy each.
#pragma once

#include <cstdint>
#include <vector>

#include "core/game_state.h"
#include "market/scoring_choice.h"

namespace kbx {

// One week of buyers. Every game's WeekSales starts again at 0; then NPeople buyers per game
// (see SalesBuyerCount) each score every game that still has copies, against a taste drawn
// afresh, and buy one copy of the best one (ties go to the most recently added game). A sale
// raises the game's takings and pays the publisher's part to the publisher; for the player's
// own games the firm's part goes to the cash and the budget's sales row. The scoring is the
// version in use (ScoringInUse); every version sells alike.
void Sales(GameState& state);
void Sales(GameState& state, ScoringVersion version);

// The number of buyers this week: NPeople for each game in stock while at most ten are in
// stock, NPeople for each game on the market (sold-out ones included) once more than ten are.
// The product stops at the edge of 16 bits; no game in stock means no buyers.
int16_t SalesBuyerCount(const GameState& state);

// The game each of the week's buyers would buy, in the buyers' order: its index in Games, or
// 0 for a buyer who buys nothing. The week is played on the copy it is given.
std::vector<int16_t> WeekChoices(GameState state);

}  // namespace kbx
