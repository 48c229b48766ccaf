#include "sim/turn.h"

namespace kbx {

TurnResult EndOfTurn(GameState&, Frontend&) { return TurnResult::kContinue; }

}  // namespace kbx
