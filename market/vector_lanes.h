// Vectors of W lanes for the market's scoring loop, written with the compiler's vector types
// so that one loop serves every instruction set: sixteen lanes of 32 bits for AVX-512, eight
// for AVX2, four for the plain version.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

// The pieces of the scoring loop are built into each version of it.
#if defined(__GNUC__)
#define KBX_ALWAYS_INLINE inline __attribute__((always_inline))
#define KBX_ALWAYS_INLINE_LAMBDA __attribute__((always_inline))
#else
#define KBX_ALWAYS_INLINE inline
#define KBX_ALWAYS_INLINE_LAMBDA
#endif

// The helpers that take or hand back vectors are always built into the loop, never called,
// so the warning that such calls would pass vectors differently with and without AVX does
// not apply; it is off for the rest of the file that builds the loop.
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace kbx {

template <int W>
struct Lanes {
  typedef float F __attribute__((vector_size(4 * W)));
  typedef int32_t I __attribute__((vector_size(4 * W)));
  // One register of 64-bit numbers, and as many 32-bit ones in half a register. W 64-bit
  // numbers are held as two such registers, never as one vector of twice a register's size:
  // the compiler keeps a vector wider than any register in memory, and a number carried round
  // the loop that way waits at every step on the stores of the step before.
  typedef uint64_t Numbers __attribute__((vector_size(4 * W)));
  typedef int32_t HalfWholes __attribute__((vector_size(2 * W)));
  typedef float HalfFractions __attribute__((vector_size(2 * W)));
};

template <typename V, typename T>
KBX_ALWAYS_INLINE V Load(const T* p) {
  V v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}

// 0, 1, ... up to the last lane.
template <typename V>
KBX_ALWAYS_INLINE V Count() {
  V v{};
  for (int lane = 0; lane < static_cast<int>(sizeof v / sizeof v[0]); ++lane) v[lane] = lane;
  return v;
}

// The lower 32-bit halves of the 64-bit lanes of `low`, then those of `high`: a vector of W
// 32-bit lanes from two of W / 2 64-bit ones, each seen as W 32-bit lanes.
template <typename V, size_t... K>
KBX_ALWAYS_INLINE V LowerHalves(const V& low, const V& high, std::index_sequence<K...>) {
  constexpr size_t kLower = std::endian::native == std::endian::little ? 0 : 1;
  return __builtin_shufflevector(low, high, (2 * K + kLower)...);
}

// The lanes moved down by H, the first ones coming round at the top.
template <int H, typename V, size_t... K>
KBX_ALWAYS_INLINE V Rotate(const V& v, std::index_sequence<K...>) {
  return __builtin_shufflevector(v, v, ((K + H) % sizeof...(K))...);
}

template <typename V>
KBX_ALWAYS_INLINE V Larger(const V& a, const V& b) {
  return a > b ? a : b;
}

// The largest lane of W, halving the lanes in play at each step.
template <int W, typename V>
KBX_ALWAYS_INLINE int32_t LargestLane(const V& lanes) {
  V v = lanes;
  constexpr auto kAll = std::make_index_sequence<W>{};
  if constexpr (W >= 16) v = Larger(v, Rotate<8>(v, kAll));
  if constexpr (W >= 8) v = Larger(v, Rotate<4>(v, kAll));
  v = Larger(v, Rotate<2>(v, kAll));
  v = Larger(v, Rotate<1>(v, kAll));
  return v[0];
}

}  // namespace kbx
