#include "market/sales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/budget.h"
#include "core/numbers.h"
#include "market/buyer_tests.h"
#include "tests/support/builders.h"
#include "tests/support/literal_market.h"

namespace kbx {
namespace {

// A market whose buyers care only for what a test switches on: every weight is 0.
GameState Market(int games, int16_t nPeople = 1) {
  GameState s;
  s.rng.Seed(7);
  s.MaxTech = 100;
  s.tuning.NPeople = nPeople;
  s.tuning.MinPrice = 10;
  s.tuning.MaxPrice = 60;
  for (int p = 1; p <= kPublisherCount; ++p) s.Publishers[p] = {"Pub", 0.5f, 20000};
  for (int k = 1; k <= games; ++k) {
    s.Games.push_back(test::GameBuilder("Game" + std::to_string(k))
                          .Publisher(static_cast<int16_t>(1 + k % kPublisherCount))
                          .Developer(1)
                          .Price(30)
                          .ProfitShare(0.5f)
                          .Circulation(1000)
                          .Quality(1)
                          .BugFactor(0.5f));
  }
  return s;
}

int TotalWeekSales(const GameState& s) {
  int total = 0;
  for (int k = 1; k <= s.GameCount(); ++k) total += s.Games[k].WeekSales;
  return total;
}

// Every buyer buys: each game in stock scores SQual, nothing else counts.
TEST(Sales, BuyerCountFollowsTheGamesInStock) {
  struct Case {
    int inStock, games;
    int16_t nPeople;
    int expected;
  };
  const Case cases[] = {
      {10, 25, 3, 30},        // ten in stock: NPeople for each of them
      {11, 25, 3, 75},        // more than ten: NPeople for every game on the market
      {0, 25, 3, 0},          // none in stock: no buyers
      {3, 3, -2, 0},          // a negative NPeople gives no buyers
      {11, 25, 2000, 32767},  // the 16-bit product stops at its edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inStock << " in stock of " << c.games);
    GameState s = Market(c.games, c.nPeople);
    s.tuning.SQual = 1;
    for (int k = 1; k <= c.games; ++k) {
      s.Games[k].Circulation = k <= c.inStock ? 100000 : 0;
      s.Games[k].WeekSales = 9;
    }
    EXPECT_EQ(SalesBuyerCount(s), c.expected);
    Sales(s);
    EXPECT_EQ(TotalWeekSales(s), c.expected);
  }
}

TEST(Sales, NoGameInStockChangesNothingButTheWeekSales) {
  GameState s = Market(4, 5);
  s.tuning.SQual = 1;
  for (int k = 1; k <= 4; ++k) {
    s.Games[k].Circulation = 0;
    s.Games[k].WeekSales = 3;
  }
  const GameState before = s;
  Sales(s);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(s.Games[k].WeekSales, 0);
    EXPECT_EQ(s.Games[k].Takings, before.Games[k].Takings);
  }
  EXPECT_EQ(s.CurCash, before.CurCash);
  GameState copy = before;
  EXPECT_EQ(s.rng.Next(), copy.rng.Next()) << "no buyer drew a taste";
}

TEST(Sales, EqualTopScoresGoToTheLatestGameInStock) {
  GameState s = Market(3, 2);
  s.tuning.SQual = 1;
  s.Games[3].Circulation = 0;  // the latest game is sold out and takes no part
  Sales(s);
  EXPECT_EQ(s.Games[1].WeekSales, 0);
  EXPECT_EQ(s.Games[2].WeekSales, 4);
  EXPECT_EQ(s.Games[3].WeekSales, 0);
}

TEST(Sales, ABuyerWhomNothingPleasesBuysNothing) {
  GameState s = Market(3, 4);  // all weights 0: every game scores 0
  s.tuning.SGenre = -1;        // and some score below 0
  Sales(s);
  EXPECT_EQ(TotalWeekSales(s), 0);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.Games[k].Circulation, 1000);
}

TEST(Sales, ARivalSaleMovesTakingsAndThePublisherNotTheFirm) {
  GameState s = Market(1, 1);
  s.tuning.SQual = 1;
  s.CurCash = 5000;
  s.Games[1].Developer = 3;
  s.Games[1].Price = 40;
  s.Games[1].ProfitShare = 0.25f;
  const int16_t pub = s.Games[1].Publisher;
  Sales(s);
  EXPECT_EQ(s.Games[1].Takings, 40);
  EXPECT_EQ(s.Publishers[pub].Money, 20000 + 30);
  EXPECT_EQ(s.CurCash, 5000);
  EXPECT_EQ(s.Budget.SalesIncome.Year, 0);
  EXPECT_EQ(s.Budget.TotalProfit.Week, 0);
  EXPECT_EQ(s.Games[1].Circulation, 999);
}

TEST(Sales, ThePlayersShareIsRoundedHalfToEven) {
  GameState s = Market(1, 1);
  s.tuning.SQual = 1;
  s.CurCash = 1000;
  s.Games[1].Developer = 0;
  s.Games[1].Price = 25;
  s.Games[1].ProfitShare = 0.5f;
  const int16_t pub = s.Games[1].Publisher;
  Sales(s);
  EXPECT_EQ(s.Games[1].Takings, 25);
  EXPECT_EQ(s.CurCash, 1012);
  EXPECT_EQ(s.Publishers[pub].Money, 20012);
  for (const BudgetEntry* row :
       {&s.Budget.SalesIncome, &s.Budget.TotalRevenue, &s.Budget.TotalProfit}) {
    EXPECT_EQ(row->Week, 12);
    EXPECT_EQ(row->Month, 12);
    EXPECT_EQ(row->Year, 12);
  }
  EXPECT_EQ(s.Budget.TotalExpenditure.Year, 0);
}

TEST(Sales, MoneyStopsAtTheEdgeOfItsField) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  GameState s = Market(1, 3);
  s.tuning.SQual = 1;
  s.Games[1].Developer = 0;
  s.Games[1].Price = 1000;
  s.Games[1].Takings = kMax - 1500;
  s.CurCash = kMax - 600;
  const int16_t pub = s.Games[1].Publisher;
  s.Publishers[pub].Money = kMax - 10;
  Sales(s);
  EXPECT_EQ(s.Games[1].WeekSales, 3);
  EXPECT_EQ(s.Games[1].Takings, kMax);
  EXPECT_EQ(s.CurCash, kMax);
  EXPECT_EQ(s.Publishers[pub].Money, kMax);
}

TEST(Sales, AScoreStopsAtTheEdgeOf16Bits) {
  // Game 1 would score far above 32767 from its rating; held at 32767 it ties with game 2,
  // which scores exactly 32767, and the tie goes to game 2.
  GameState s = Market(2, 5);
  s.tuning.SQual = 32767;
  s.tuning.SRating = 32767;
  s.Games[1].Rating = 5;
  s.Games[2].Rating = 0;
  Sales(s);
  EXPECT_EQ(s.Games[1].WeekSales, 0);
  EXPECT_EQ(s.Games[2].WeekSales, 10);
}

TEST(Sales, AGameThatSellsOutLeavesTheWeek) {
  GameState s = Market(2, 3);  // six buyers, both games score SQual
  s.tuning.SQual = 2;
  s.Games[2].Circulation = 1;  // the tie winner has one copy left
  Sales(s);
  EXPECT_EQ(s.Games[2].WeekSales, 1);
  EXPECT_EQ(s.Games[2].Circulation, 0);
  EXPECT_EQ(s.Games[1].WeekSales, 5);
  Sales(s);  // one game in stock now: three buyers, all for game 1
  EXPECT_EQ(s.Games[2].WeekSales, 0);
  EXPECT_EQ(s.Games[1].WeekSales, 3);
}

// The fractions a generator seeded with `seed` gives first.
std::vector<float> Fractions(uint64_t seed, int count) {
  Random r(seed);
  std::vector<float> f;
  for (int i = 0; i < count; ++i) f.push_back(r.RF());
  return f;
}

// A buyer draws eleven fractions (three directions, four thresholds, the price, quality and
// technology thresholds, the rating weight), then one per game in stock.
constexpr int kRatingWeightDraw = 10;
constexpr int kDrawsPerBuyerOfTwo = 13;

// Finds a seed whose two buyers (two games in stock) both draw a rating weight in [lo, hi).
uint64_t SeedWithRatingWeights(float lo, float hi) {
  for (uint64_t seed = 1;; ++seed) {
    const std::vector<float> f = Fractions(seed, 2 * kDrawsPerBuyerOfTwo);
    const float w1 = f[kRatingWeightDraw], w2 = f[kDrawsPerBuyerOfTwo + kRatingWeightDraw];
    if (w1 >= lo && w1 < hi && w2 >= lo && w2 < hi) return seed;
  }
}

TEST(Sales, TheRatingTermIsCutToAWholeNumber) {
  // Game 1 scores SQual; game 2 scores only Int(weight x 5 x 3), 13 for a weight near 0.9 and
  // 0 for a weight below 1/15. Who wins shows the term exactly.
  struct Case {
    float lo, hi;
    int16_t sQual;
    int winner;
  };
  const Case cases[] = {
      {13.0f / 15, 14.0f / 15, 12, 2},  // 13 beats 12
      {13.0f / 15, 14.0f / 15, 13, 2},  // 13 ties 13: the later game
      {13.0f / 15, 14.0f / 15, 14, 1},  // 14 beats 13
      {0.0f, 1.0f / 15, 1, 1},          // the term is 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "SQual " << c.sQual);
    GameState s = Market(2, 1);
    s.rng.Seed(SeedWithRatingWeights(c.lo, c.hi));
    s.tuning.SQual = c.sQual;
    s.tuning.SRating = 3;
    s.Games[2].Quality = 0;
    s.Games[2].Rating = 5;
    Sales(s);
    EXPECT_EQ(s.Games[c.winner].WeekSales, 2);
  }
}

GameState RandomMarket(uint64_t seed, int games) {
  Random r(seed);
  GameState s;
  s.rng.Seed(seed * 31 + 1);
  s.MaxTech = static_cast<int16_t>(50 + r.R() * 100);
  Tuning& t = s.tuning;
  t.NPeople = 3;
  t.MinPrice = 10;
  t.MaxPrice = 70;
  // Small weights make many equal scores; a negative one tests the all-or-nothing sums.
  t.SGenre = 2;
  t.SRepPub = 1;
  t.SPrice = 3;
  t.SQual = 1;
  t.STech = 2;
  t.SBugs = -1;
  t.SRating = 1;
  for (int p = 1; p <= kPublisherCount; ++p)
    s.Publishers[p] = {"P", r.RF(), static_cast<int32_t>(10000 + r.R() * 40000)};
  s.CurCash = 1000;
  for (int k = 1; k <= games; ++k) {
    MarketGame g;
    g.Action = r.RF();
    g.Strategy = r.RF() * (1 - g.Action);
    g.Logic = 1 - g.Action - g.Strategy;
    if (k % 7 == 0) g.Action = 0.5f;  // shares equal to a threshold are rare but legal
    g.Quality = static_cast<int16_t>(r.R() * 2);
    g.Tech = static_cast<int16_t>(r.R() * s.MaxTech * 1.2);
    g.Publisher = static_cast<int16_t>(1 + r.R() * kPublisherCount);
    g.Developer = static_cast<int16_t>(r.R() * 3);  // a third are the player's
    g.Price = static_cast<int32_t>(5 + r.R() * 80);
    g.ProfitShare = r.RF();
    // Sold-out games among them, and games that sell out within the week.
    const double c = r.R();
    g.Circulation = c < 0.3   ? 0
                    : c < 0.6 ? static_cast<int32_t>(1 + r.R() * 4)
                              : static_cast<int32_t>(r.R() * 300);
    g.BugFactor = r.RF();
    g.Rating = static_cast<int16_t>(r.R() * 6);
    g.Takings = static_cast<int32_t>(r.R() * 1000);
    s.Games.push_back(g);
  }
  return s;
}

void ExpectSameState(GameState a, GameState b) {
  ASSERT_EQ(a.GameCount(), b.GameCount());
  for (int k = 1; k <= a.GameCount(); ++k) {
    SCOPED_TRACE(testing::Message() << "game " << k);
    EXPECT_EQ(a.Games[k].Takings, b.Games[k].Takings);
    EXPECT_EQ(a.Games[k].Circulation, b.Games[k].Circulation);
    EXPECT_EQ(a.Games[k].WeekSales, b.Games[k].WeekSales);
  }
  for (int p = 1; p <= kPublisherCount; ++p)
    EXPECT_EQ(a.Publishers[p].Money, b.Publishers[p].Money) << "publisher " << p;
  EXPECT_EQ(a.CurCash, b.CurCash);
  EXPECT_EQ(a.Budget.SalesIncome.Year, b.Budget.SalesIncome.Year);
  EXPECT_EQ(a.Budget.TotalRevenue.Week, b.Budget.TotalRevenue.Week);
  EXPECT_EQ(a.Budget.TotalProfit.Month, b.Budget.TotalProfit.Month);
  EXPECT_EQ(a.rng.Next(), b.rng.Next()) << "the same draws in the same order";
}

// Every version of the scoring this processor runs (the portable one, AVX2, AVX-512) sells
// exactly what the plain walk sells: many ties from the small weights, games that sell out
// within the week, markets that are not a whole number of vector steps, and bug tests that
// count (SBugs -1) or give nothing (SBugs 0, whose numbers are drawn but not looked at), with
// rating terms below 0 and scores that stop at the edge of 16 bits.
TEST(Sales, MatchesThePlainWalkOnRandomMarketsWithEveryInstructionSet) {
  for (const ScoringVersion code : ScoringVersionsHere()) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      for (int games : {5, 12, 17, 40, 150}) {
        SCOPED_TRACE(testing::Message() << "scoring " << code.Name() << ", seed " << seed << ", "
                                        << games << " games");
        GameState fast = RandomMarket(seed, games);
        fast.tuning.SBugs = static_cast<int16_t>(seed % 2 == 0 ? 0 : -1);
        // A negative rating weight makes terms below 0, which must be cut downwards; a large
        // one takes scores past 16 bits.
        if (seed % 3 == 0) fast.tuning.SRating = -3;
        if (seed % 4 == 0) fast.tuning.SRating = 9000;
        GameState plain = fast;
        for (int week = 0; week < 3; ++week) {  // later weeks start with fewer games in stock
          Sales(fast, code);
          test::LiteralWeekSales(plain);
        }
        ExpectSameState(fast, plain);
      }
    }
  }
}

TEST(Sales, EveryInstructionSetBreaksTiesAndSellsOutAlike) {
  // 33 games in stock score the same for every buyer (only SQual counts); the latest sells
  // until its last copy is gone, then the one before it, across vector-step boundaries.
  for (const ScoringVersion code : ScoringVersionsHere()) {
    SCOPED_TRACE(testing::Message() << "scoring " << code.Name());
    GameState s = Market(33, 1);
    s.tuning.SQual = 1;
    for (int k = 1; k <= 33; ++k) s.Games[k].Circulation = 2;
    s.Games[1].Quality = 0;  // scores 0: never bought
    Sales(s, code);          // 33 buyers: games 33 down to 18 sell out, 17 sells one copy
    for (int k = 1; k <= 33; ++k) {
      const int sold = k >= 18 ? 2 : k == 17 ? 1 : 0;
      EXPECT_EQ(s.Games[k].WeekSales, sold) << "game " << k;
    }
  }
}

// Every version sells alike at the edges of the price range, where a price limit rounded once
// (a fused multiply-add of MinPrice + spread x fraction) and a limit rounded twice, as the
// rules have it, fall on two sides of a whole price. One game, one buyer, only the price
// counts; the seed fixes the buyer's fraction. In the cases marked `fused`, a fused limit
// would sell the copy: a version whose limit were contracted fails here.
TEST(Sales, EveryVersionSellsAlikeAtTheEdgesOfThePriceRange) {
  struct Case {
    uint64_t seed;
    int32_t minPrice, maxPrice, price;
    bool fused;  // a limit rounded once would sell
  };
  const Case cases[] = {
      {2, -678723839, 404490902, 17, true},  // a range of 2^30 and more below 0: the limit
      {4, -641233096, 448093587, 17, true},  // is 17 rounded twice, 17 + 2^-24 rounded once
      {6, -763930953, 317180976, 17, true},
      {6, -763930953, 317180976, 16, false},  // below the limit: sold
      {2, -(1 << 29), 1 << 29, 0, false},     // a range of 2^29 about 0
      {2, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0, false},
      {2, 0, 1 << 24, 10512317, false},  // the price exactly at the limit: not sold
      {2, 0, 1 << 24, 10512316, false},  // a price below it
  };
  bool fusedHere = false;
  for (const Case& c : cases) {
    GameState market = Market(1, 1);
    market.rng.Seed(c.seed);
    market.tuning.MinPrice = c.minPrice;
    market.tuning.MaxPrice = c.maxPrice;
    market.tuning.SPrice = 1;
    market.Games[1].Price = c.price;
    // The buyer's price fraction, and the two limits.
    Random draws(c.seed);
    float fraction = 0;
    for (int d = 0; d <= 7; ++d) fraction = draws.RF();
    const double spread = static_cast<double>(Clamp32(int64_t{c.maxPrice} - int64_t{c.minPrice}));
    const double twice = static_cast<double>(c.minPrice) + spread * fraction;
    const double once = std::fma(spread, static_cast<double>(fraction), c.minPrice);
    EXPECT_EQ(c.price < once && !(c.price < twice), c.fused)
        << "seed " << c.seed << ": the case no longer sits between the two limits";
    GameState plain = market;
    test::LiteralWeekSales(plain);
    for (const ScoringVersion version : ScoringVersionsHere()) {
      SCOPED_TRACE(testing::Message() << version.Name() << ", seed " << c.seed << ", price "
                                      << c.price << " in " << c.minPrice << ".." << c.maxPrice);
      GameState s = market;
      Sales(s, version);
      EXPECT_EQ(s.Games[1].WeekSales, plain.Games[1].WeekSales);
      fusedHere |= version.Code() != ScoringCode::kPortable;
    }
  }
  if (!fusedHere)
    GTEST_SKIP() << "this processor has no version of the scoring built with a fused "
                    "multiply-add; only the portable one was compared";
}

// A buyer's bug test passes when the fraction drawn for the game is below its bug factor: a
// game free of bugs always passes, a draw equal to the factor fails. One game, only the bug
// test counts; every version, and the plain walk, sell alike.
TEST(Sales, TheBugTestAtItsEdgesInEveryVersion) {
  Random first(7);
  for (int d = 0; d < kBuyerTasteDraws; ++d) first.RF();
  const float draw = first.RF();  // the first buyer's fraction for the game
  struct Case {
    float bugFactor;
    int16_t nPeople;
    int sold;
  };
  const Case cases[] = {
      {1.0f, 40, 40},  // free of bugs: every buyer
      {1.5f, 40, 40},  // past the edge of the field
      {0.0f, 40, 0},   // full of bugs: nobody
      {-0.5f, 40, 0},
      {draw, 1, 0},                        // the draw equal to the factor
      {std::nextafter(draw, 2.0f), 1, 1},  // just above it
  };
  for (const Case& c : cases) {
    GameState market = Market(1, c.nPeople);
    market.tuning.SBugs = 3;
    market.Games[1].BugFactor = c.bugFactor;
    GameState plain = market;
    test::LiteralWeekSales(plain);
    EXPECT_EQ(plain.Games[1].WeekSales, c.sold) << "plain walk, bug factor " << c.bugFactor;
    for (const ScoringVersion version : ScoringVersionsHere()) {
      GameState s = market;
      Sales(s, version);
      EXPECT_EQ(s.Games[1].WeekSales, c.sold) << version.Name() << ", bug factor " << c.bugFactor;
    }
  }
}

// Each buyer test of the shared scoring against the plain comparison it stands for, on
// random tastes and games with many values right at a threshold.
TEST(BuyerTests, EachTestIsThePlainComparison) {
  Random r(5);
  Tuning t;
  t.SGenre = 2;
  t.SRepPub = 3;
  t.SPrice = 5;
  t.SQual = 7;
  t.STech = 11;
  t.SBugs = 13;
  t.SRating = 3;
  t.MinPrice = 10;
  t.MaxPrice = 60;
  GameState state;
  state.MaxTech = 97;
  for (int p = 1; p <= kPublisherCount; ++p) state.Publishers[p].Reputation = r.RF();
  for (int i = 0; i < 20000; ++i) {
    Random tasteRng(static_cast<uint64_t>(i));
    const BuyerTaste b = DrawBuyerTaste(tasteRng, t);
    MarketGame g;
    const bool edge = i % 2 == 0;  // half the games sit exactly on the buyer's thresholds
    g.Action = edge ? b.action : r.RF();
    g.Logic = edge ? b.logic : r.RF();
    g.Strategy = r.RF();
    g.Publisher = static_cast<int16_t>(1 + i % kPublisherCount);
    if (edge) state.Publishers[g.Publisher].Reputation = b.publisher;
    g.Price = edge ? static_cast<int32_t>(b.priceLimit) : static_cast<int32_t>(r.R() * 70);
    g.Quality = static_cast<int16_t>(i % 3 - 1);
    g.Tech = static_cast<int16_t>(r.R() * 120);
    const uint64_t bugInput = 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(i + 1);
    g.BugFactor = edge ? Random::ToRF(Random::Mix(bugInput)) : r.RF() * 1.2f - 0.1f;
    g.Rating = static_cast<int16_t>(i % 7);
    const BuyerView view = ViewOf(state, g);
    int32_t p[kBuyerTestCount] = {};
    ForEachTest<true, false>(TasteLanesOf(b, t), GameLanesOf(view, b),
                             WeightLanesOf<float, int32_t>(t), BugDrawOf<int32_t>(bugInput),
                             [&p](int test, int32_t points) { p[test] = points; });
    const float bugFraction = Random::ToRF(Random::Mix(bugInput));
    auto genre = [&t](bool up, float share, float threshold) {
      return (up ? share > threshold : share < threshold) ? t.SGenre : 0;
    };
    SCOPED_TRACE(testing::Message() << "case " << i);
    ASSERT_EQ(p[kTestAction], genre(b.actionUp, g.Action, b.action));
    ASSERT_EQ(p[kTestLogic], genre(b.logicUp, g.Logic, b.logic));
    ASSERT_EQ(p[kTestStrategy], genre(b.strategyUp, g.Strategy, b.strategy));
    ASSERT_EQ(p[kTestPublisher], state.Publishers[g.Publisher].Reputation > b.publisher ? 3 : 0);
    ASSERT_EQ(p[kTestPrice], g.Price < b.priceLimit ? 5 : 0);
    ASSERT_EQ(p[kTestQuality], g.Quality > b.quality ? 7 : 0);
    ASSERT_EQ(p[kTestTechnology], static_cast<double>(g.Tech) / state.MaxTech > b.tech ? 11 : 0);
    ASSERT_EQ(p[kTestBugs], bugFraction < g.BugFactor ? 13 : 0);
    ASSERT_EQ(p[kTestRating], Int(b.ratingWeight * g.Rating * t.SRating));
  }
}

}  // namespace
}  // namespace kbx
