// The weekly turn.
#pragma once

#include "core/frontend.h"
#include "core/game_state.h"

namespace kbx {

enum class TurnResult {
  kContinue,   // the week has passed; the game goes on
  kBankrupt,   // the running costs could not be paid: the game is over
  kNotStarted  // a turn was already running
};

TurnResult EndOfTurn(GameState& state, Frontend& frontend);

}  // namespace kbx
