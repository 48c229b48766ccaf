// Words made up from the game's generator: the names of new games and rival projects.
#pragma once

#include <string>

#include "core/random.h"

namespace kbx {

// A pronounceable word of 4 to 11 letters with a capital first letter.
std::string RandomWord(Random& rng);

}  // namespace kbx
