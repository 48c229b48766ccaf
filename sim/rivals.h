// Rival firms bring out games of their own that compete with the player's for the buyers.
#pragma once

#include "core/frontend.h"
#include "core/game_state.h"

namespace kbx {

// With the weekly chance NGFreq, a random rival releases a game (see ReleaseRivalGame). True
// when a game came out.
bool RivalRelease(GameState& state, Frontend& frontend);

// Appends a rival game with random genre, price, quality, technology and bugs, has it
// reviewed and announces it under "New Game!". The publisher's money only sizes the
// circulation; nothing is charged to it. Returns the game's index, or 0 when the market is
// full.
int16_t ReleaseRivalGame(GameState& state, Frontend& frontend);

}  // namespace kbx
