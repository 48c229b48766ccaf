#include "market/sales.h"

namespace kbx {

void Sales(GameState&) {}

}  // namespace kbx
