/*
 * Checks that each market estimate equals, bit for bit, the share of buyers that the market's own
 * per-buyer test passes. Two helpers sweep every threshold k / 2^24, for k from 0 to 2^24 - 1,
 * through TechPoints or PricePoints with a weight of 1, then divide the passes by 2^24.
 * TechnologyPassShare and PricePassShare are compared with those sweeps, and QualityPassShare with
 * fixed values.
 */
#include "market/estimates.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "market/buyer_tests.h"

namespace kbx {
namespace {

// There are 2^24 steps because a float has a 24-bit significand. Each k * 2^-24 is then exact, so
// every fraction is one distinct float in [0, 1).
constexpr int32_t kFractions = 1 << 24;

// Every buyer threshold k / 2^24 put through the market's own test: the share that passes.
double TechShareOfAllBuyers(int16_t tech, int16_t maxTech) {
  const float edge = TechEdge(tech, maxTech);
  int64_t passed = 0;
  for (int32_t k = 0; k < kFractions; ++k)
    passed += TechPoints(edge, static_cast<float>(k) * 0x1.0p-24f, 1);
  return static_cast<double>(passed) / kFractions;
}

double PriceShareOfAllBuyers(int32_t price, const Tuning& t) {
  int64_t passed = 0;
  float fractions[kBuyerTasteDraws] = {};
  for (int32_t k = 0; k < kFractions; ++k) {
    // Only index 7 is swept. The other fractions stay 0, and only taste.priceLimit is read below.
    fractions[7] = static_cast<float>(k) * 0x1.0p-24f;
    const BuyerTaste taste = TasteOf(fractions, t);
    passed += PricePoints(price, CeilingOf(taste.priceLimit).price, 1);
  }
  return static_cast<double>(passed) / kFractions;
}

TEST(Estimates, TechnologyShareIsExactlyWhatTheBuyersTestPasses) {
  struct Case {
    int16_t tech, maxTech;
    double share;
  } cases[] = {
      {50, 100, 0.5}, {0, 100, 0.0}, {100, 100, 1.0}, {250, 100, 1.0}, {-5, 100, 0.0}, {1, 3, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tech << "/" << c.maxTech);
    const std::optional<double> share = TechnologyPassShare(c.tech, c.maxTech);
    ASSERT_TRUE(share.has_value());
    // A negative expected share, as for 1/3, marks a case with no exact decimal answer. There,
    // only the comparison with the sweep applies.
    if (c.share >= 0) {
      EXPECT_EQ(*share, c.share);
    }
    EXPECT_EQ(*share, TechShareOfAllBuyers(c.tech, c.maxTech));
  }
  // No ceiling to measure against.
  EXPECT_FALSE(TechnologyPassShare(10, 0).has_value());
  // A maxTech of zero or below gives no share at all rather than a division by it.
  EXPECT_FALSE(TechnologyPassShare(10, -4).has_value());
}

TEST(Estimates, PriceShareIsExactlyWhatTheBuyersTestPasses) {
  struct Case {
    int32_t minPrice, maxPrice, price;
  } cases[] = {
      {10, 50, 30}, {10, 50, 10}, {10, 50, 9},  {10, 50, 50},
      {10, 50, 49}, {7, 93, 41},  {20, 20, 19}, {20, 20, 20},  // a price range of one value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minPrice << ".." << c.maxPrice << " at " << c.price);
    Tuning t;
    t.MinPrice = c.minPrice;
    t.MaxPrice = c.maxPrice;
    EXPECT_EQ(PricePassShare(c.price, t), PriceShareOfAllBuyers(c.price, t));
  }
}

TEST(Estimates, QualityPassesEveryBuyerFromClassOneAndNoneBelow) {
  EXPECT_EQ(QualityPassShare(1), 1.0);
  EXPECT_EQ(QualityPassShare(3), 1.0);
  EXPECT_EQ(QualityPassShare(0), 0.0);
  EXPECT_EQ(QualityPassShare(-1), 0.0);
}

}  // namespace
}  // namespace kbx
