/*
 * Runs the week's buyers through the build of the shared scoring kernel that a ScoringVersion
 * names. Each build instantiates kernel::SellToBuyersIn with a different width: 4 for the portable
 * build, 8 under AVX2 and 16 under AVX-512, so all three run the same template code.
 */
#include "market/scoring_builds.h"

#include "market/scoring_kernel.h"

namespace kbx {

namespace {

void SellToBuyersPortable(GameState& state, Stock& stock, int buyers, int16_t* choices) {
  kernel::SellToBuyersIn<4>(state, stock, buyers, choices);
}

#if defined(__x86_64__) && defined(__GNUC__)
// Only GCC-compatible x86-64 builds get the AVX builds; elsewhere every version takes the portable
// case below.
#define KBX_X86_SCORING 1
// Whole 512-bit registers for AVX-512; the option that asks for them is GCC's alone.
#if defined(__clang__)
#define KBX_AVX512_TARGET "avx512f,avx512dq,avx512vl,avx512bw,avx2,fma"
#else
#define KBX_AVX512_TARGET "avx512f,avx512dq,avx512vl,avx512bw,avx2,fma,prefer-vector-width=512"
#endif
// The target attribute lets this function alone use AVX2 and FMA instructions, so it must only be
// chosen on a CPU that has them.
__attribute__((target("avx2,fma"))) void SellToBuyersAvx2(GameState& state, Stock& stock,
                                                          int buyers, int16_t* choices) {
  kernel::SellToBuyersIn<8>(state, stock, buyers, choices);
}

__attribute__((target(KBX_AVX512_TARGET))) void SellToBuyersAvx512(GameState& state, Stock& stock,
                                                                   int buyers, int16_t* choices) {
  kernel::SellToBuyersIn<16>(state, stock, buyers, choices);
}
#endif

}  // namespace

void SellToBuyers(ScoringVersion version, GameState& state, Stock& stock, int buyers,
                  int16_t* choices) {
  // Any other code, or any code when the AVX builds are not compiled, takes the portable build.
  switch (version.Code()) {
#ifdef KBX_X86_SCORING
    case ScoringCode::kAvx512:
      return SellToBuyersAvx512(state, stock, buyers, choices);
    case ScoringCode::kAvx2:
      return SellToBuyersAvx2(state, stock, buyers, choices);
#endif
    default:
      return SellToBuyersPortable(state, stock, buyers, choices);
  }
}

}  // namespace kbx
