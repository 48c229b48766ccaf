// The game's random generator, held in the game state. It is counter-based: the n-th number of
// a game is a fixed function of the seed and n (a bijective 64-bit mixer applied to the seed's
// key plus n steps of an odd constant), so any run of numbers can be made at once, several
// side by side, in exactly the order the rules draw them one by one.
#pragma once

#include <cstdint>

namespace kbx {

class Random {
 public:
  // The step added to the key for each number: an odd constant, so n -> key + n * step runs
  // through every 64-bit value before it repeats.
  static constexpr uint64_t kStep = 0x9E3779B97F4A7C15ull;

  Random() : Random(0) {}
  explicit Random(uint64_t seed) { Seed(seed); }

  // Restarts the sequence; the same seed always gives the same game.
  void Seed(uint64_t seed);

  // R: a fresh uniform number in [0, 1), double precision.
  double R() { return ToR(Next()); }

  // A fresh uniform number in [0, 1) held in single precision.
  float RF() { return ToRF(Next()); }

  // RandomFactor: R + 0.5, in [0.5, 1.5), single precision.
  float RandomFactor() { return ToRandomFactor(R()); }

  uint64_t Next() { return At(drawn_++); }

  // The n-th number of the sequence (counting from 0), drawn or not.
  uint64_t At(uint64_t n) const { return Mix(key_ + (n + 1) * kStep); }

  // How many numbers have been drawn since the seed; Skip(k) counts k more as drawn, for code
  // that made them itself with At or Mix.
  uint64_t Drawn() const { return drawn_; }
  void Skip(uint64_t k) { drawn_ += k; }

  // The mixer input of the n-th number: At(n) is Mix(Input(n)), and the input of number n + 1
  // is that of n plus kStep.
  uint64_t Input(uint64_t n) const { return key_ + (n + 1) * kStep; }

  // The generator's mixing step, over a lane type: a 64-bit number, or a vector of them mixed
  // lane by lane where the market makes many numbers at once. It is bijective: every input bit
  // reaches every output bit. MixRounds is the step without its last shift, which leaves the
  // top 31 bits as they are, so a caller that needs only a number's top 24 bits (RF's
  // fraction) stops there.
  //
  // Vectors never pass through a call here: both are always built into their caller, so the
  // warning that a call would pass them differently with and without AVX does not apply.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
  template <typename U>
  [[gnu::always_inline]] static constexpr U MixRounds(U z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    return (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  }
  template <typename U>
  [[gnu::always_inline]] static constexpr U MixLanes(U z) {
    z = MixRounds(z);
    return z ^ (z >> 31);
  }
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
  static constexpr uint64_t Mix(uint64_t z) { return MixLanes(z); }

  // The number as R, and as the single-precision fraction of RF: its top 53 or top 24 bits.
  static constexpr double ToR(uint64_t x) { return static_cast<double>(x >> 11) * 0x1.0p-53; }
  static constexpr float ToRF(uint64_t x) { return static_cast<float>(x >> 40) * 0x1.0p-24f; }
  // R + 0.5 in single precision. A draw within 2^-25 of 1 would round up to 1.5 itself; it
  // gives the largest factor below 1.5 instead.
  static constexpr float ToRandomFactor(double r) {
    const float factor = static_cast<float>(r + 0.5);
    return factor < 1.5f ? factor : 0x1.7ffffep0f;
  }

 private:
  uint64_t key_ = 0;
  uint64_t drawn_ = 0;
};

// A seed taken from the time of day, for a game the player did not ask to repeat.
uint64_t SeedFromClock();

}  // namespace kbx
