#include "core/random.h"

#include <chrono>

namespace kbx {

void Random::Seed(uint64_t seed) {
  // splitmix64 spreads any seed, 0 included, over the whole state.
  uint64_t x = seed;
  for (uint64_t& s : s_) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    s = z ^ (z >> 31);
  }
}

uint64_t SeedFromClock() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace kbx
