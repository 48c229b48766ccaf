#include "market/review.h"

namespace kbx {

void Review(GameState&, int16_t) {}

}  // namespace kbx
