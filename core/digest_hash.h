// A fast 64-bit hash of a run of bytes, taken as they come: what the journal's weekly digest
// of a game is made of. It reads every word low byte first, so it is the same on every machine.
// Not for secrets: it finds a game that came out differently, not a forged one.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "core/random.h"

namespace kbx {

class DigestHasher {
 public:
  // `bytes` after those added before.
  void Add(std::string_view bytes) {
    size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
      uint64_t word = 0;  // low byte first; one load where the machine is so too
      for (size_t i = 0; i < 8; ++i)
        word |= uint64_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
      Take(word_ | (word << used_));
      word_ = used_ == 0 ? 0 : word >> (64 - used_);
      bytes_ += 8;
    }
    for (; at < bytes.size(); ++at) AddNumber(static_cast<uint8_t>(bytes[at]));
  }

  // A number as its bytes, low byte first: the same as adding those bytes.
  template <typename T>
  [[gnu::always_inline]] void AddNumber(T value) {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
    constexpr unsigned kBits = 8 * sizeof(T);
    const uint64_t bits = static_cast<std::make_unsigned_t<T>>(value);
    word_ |= bits << used_;
    used_ += kBits;
    bytes_ += sizeof(T);
    if (used_ < 64) return;
    Take(word_);
    used_ -= 64;
    word_ = used_ == 0 ? 0 : bits >> (kBits - used_);
  }

  // The hash of everything added.
  uint64_t Finish() const {
    DigestHasher last = *this;
    if (last.used_ > 0) last.Take(last.word_);
    uint64_t hash = bytes_;
    for (const uint64_t lane : last.lanes_) {
      hash = (hash ^ lane) * kMul1;
      hash ^= hash >> 32;
    }
    return Random::Mix(hash);
  }

 private:
  static constexpr uint64_t kMul1 = 0x9e3779b97f4a7c15ull;
  static constexpr uint64_t kMul2 = 0xbf58476d1ce4e5b9ull;

  // Eight bytes at a time, into four lanes in turn, so that one multiplication need not wait
  // for the one before.
  void Take(uint64_t word) {
    uint64_t& lane = lanes_[next_];
    lane = std::rotl(lane ^ (word * kMul1), 31) * kMul2;
    next_ = (next_ + 1) & 3;
  }

  uint64_t lanes_[4] = {0x243f6a8885a308d3ull, 0x13198a2e03707344ull, 0xa4093822299f31d0ull,
                        0x082efa98ec4e6c89ull};
  uint64_t word_ = 0;  // bytes not yet taken, low byte first
  unsigned used_ = 0;  // bits of word_ in use
  unsigned next_ = 0;  // the lane the next word goes to
  uint64_t bytes_ = 0;
};

// The hash of `bytes` alone.
inline uint64_t DigestHash(std::string_view bytes) {
  DigestHasher hasher;
  hasher.Add(bytes);
  return hasher.Finish();
}

}  // namespace kbx
