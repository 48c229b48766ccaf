// The game's random generator: a small, fast, seedable generator held in the game state.
#pragma once

#include <cstdint>

namespace kbx {

class Random {
 public:
  Random() : Random(0) {}
  explicit Random(uint64_t seed) { Seed(seed); }

  // Restarts the sequence; the same seed always gives the same game.
  void Seed(uint64_t seed);

  // R: a fresh uniform number in [0, 1), double precision.
  double R() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

  // A fresh uniform number in [0, 1) held in single precision.
  float RF() { return static_cast<float>(Next() >> 40) * 0x1.0p-24f; }

  // RandomFactor: R + 0.5, in [0.5, 1.5), single precision.
  float RandomFactor() { return static_cast<float>(R() + 0.5); }

  uint64_t Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t s_[4] = {};
};

// A seed taken from the time of day, for a game the player did not ask to repeat.
uint64_t SeedFromClock();

}  // namespace kbx
