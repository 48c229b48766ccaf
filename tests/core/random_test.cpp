/*
 * Checks that Random is counter-based: the nth value is Mix of Input(n), Next walks the same
 * sequence and Seed restarts it, nearby seeds share no values, and the fraction helpers keep to
 * [0,1) and [0.5,1.5).
 */
#include "core/random.h"

#include <gtest/gtest.h>

namespace kbx {
namespace {

TEST(Random, TheNthNumberDependsOnlyOnTheSeedAndN) {
  Random a(7);
  const Random fresh(7);
  for (uint64_t n = 0; n < 100; ++n) {
    EXPECT_EQ(fresh.At(n), a.At(n));
    EXPECT_EQ(Random::Mix(fresh.Input(n)), fresh.At(n));
    // Shifting by 40 keeps only the top 24 bits, so MixRounds need agree with Mix only there.
    EXPECT_EQ(Random::MixRounds(fresh.Input(n)) >> 40, fresh.At(n) >> 40);
    EXPECT_EQ(a.Next(), fresh.At(n));
  }
  // The inputs of neighbouring counters lie exactly kStep apart.
  EXPECT_EQ(fresh.Input(1) - fresh.Input(0), Random::kStep);
  a.Seed(7);
  EXPECT_EQ(a.Drawn(), 0u) << "seeding starts the sequence again";
  EXPECT_EQ(a.Next(), fresh.At(0));
}

TEST(Random, NeighbouringSeedsGiveDifferentGames) {
  Random a(1), b(2), zero(0);
  int equal = 0;
  for (int i = 0; i < 1000; ++i) {
    const uint64_t x = a.Next();
    equal += x == b.Next();
    // Seed 0 is compared too, so a zero seed still gives a sequence of its own.
    equal += x == zero.Next();
  }
  EXPECT_EQ(equal, 0);
}

TEST(Random, FractionsStayInTheirRanges) {
  Random r(3);
  for (int i = 0; i < 100000; ++i) {
    const double x = r.R();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    const float f = r.RF();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
    const float factor = r.RandomFactor();
    ASSERT_GE(factor, 0.5f);
    ASSERT_LT(factor, 1.5f);
  }
  // The extremes of the mixer's output map to the ends of the ranges.
  EXPECT_EQ(Random::ToR(0), 0.0);
  EXPECT_LT(Random::ToR(~0ull), 1.0);
  EXPECT_EQ(Random::ToRF(0), 0.0f);
  EXPECT_LT(Random::ToRF(~0ull), 1.0f);
  // The largest draw rounds to 1.5 in single precision: the factor stays below it.
  EXPECT_EQ(Random::ToRandomFactor(Random::ToR(0)), 0.5f);
  EXPECT_LT(Random::ToRandomFactor(Random::ToR(~0ull)), 1.5f);
  // Near 1.5, single-precision values are 2^-23 apart, so adding 0.5 to a draw 2^-26 below 1 would
  // round up to 1.5 unless the factor keeps it below.
  EXPECT_LT(Random::ToRandomFactor(1.0 - 0x1.0p-26), 1.5f);
  EXPECT_EQ(Random::ToRandomFactor(0.25), 0.75f);
}

}  // namespace
}  // namespace kbx
