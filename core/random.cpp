#include "core/random.h"

#include <chrono>

namespace kbx {

void Random::Seed(uint64_t seed) {
  // Neighbouring seeds get keys far apart, so their games share no run of numbers.
  key_ = Mix(seed ^ 0x6A09E667F3BCC909ull);
  drawn_ = 0;
}

// Built plainly and for processors with AVX2 and AVX-512, which mix four or eight numbers a
// step; the processor picks its version when the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
void Random::Fill(std::span<uint64_t> out) {
  const uint64_t first = Input(drawn_);
  const size_t n = out.size();
  uint64_t* __restrict to = out.data();
  for (size_t i = 0; i < n; ++i) to[i] = Mix(first + i * kStep);
  drawn_ += n;
}

uint64_t SeedFromClock() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace kbx
