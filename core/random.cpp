#include "core/random.h"

#include <chrono>

namespace kbx {

void Random::Seed(uint64_t seed) {
  // Neighbouring seeds get keys far apart, so their games share no run of numbers.
  key_ = Mix(seed ^ 0x6A09E667F3BCC909ull);
  drawn_ = 0;
}

uint64_t SeedFromClock() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace kbx
