// The buyer's tests: what a buyer of the weekly market looks at in a game, and the points each
// test gives. Each test is written here once, over a lane type: a plain number (the forecast,
// one game at a time) or a vector of 4, 8 or 16 lanes (the market's loop, that many games a
// step). ForEachTest lists the nine tests in the one order every caller sees them in.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "core/game_state.h"
#include "core/numbers.h"
#include "market/vector_lanes.h"

namespace kbx {

// The buyers' tests, in the order the buyers make them and the forecast shows them.
enum BuyerTest {
  kTestAction,
  kTestLogic,
  kTestStrategy,
  kTestPublisher,
  kTestPrice,
  kTestQuality,
  kTestTechnology,
  kTestBugs,
  kTestRating,
  kBuyerTestCount
};

// One buyer's taste, drawn afresh for every buyer.
struct BuyerTaste {
  // Directions: false wants a genre share below the threshold, true above it.
  bool actionUp = false, logicUp = false, strategyUp = false;
  float action = 0, logic = 0, strategy = 0;  // genre thresholds
  float publisher = 0;                        // publisher reputation threshold
  double priceLimit = 0;                      // a price passes below it
  float quality = 0, tech = 0;                // quality and technology thresholds
  float ratingWeight = 0;                     // weight of the magazine rating
};

// A buyer draws this many numbers for the taste, then one bug-test number per game in stock.
constexpr int kBuyerTasteDraws = 11;

// The width of the buyers' price range, MaxPrice - MinPrice: a whole number, stopped at the
// edges of 32 bits. A buyer's price limit is MinPrice + this width x a fraction.
inline int32_t PriceSpread(const Tuning& t) {
  return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(t.MaxPrice) - t.MinPrice,
                                                  std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// A taste from the buyer's fractions (Random::RF of the buyer's numbers), in the buyer's order
// of draws: the Action, Logic and Strategy directions, the Action, Logic, Strategy and
// publisher thresholds, the price limit, the quality and technology thresholds and the rating
// weight. Built out of line (buyer_tests.cpp), see there.
BuyerTaste TasteOf(const float* fraction, const Tuning& t);

// Draws a taste: the next kBuyerTasteDraws numbers of the generator.
inline BuyerTaste DrawBuyerTaste(Random& rng, const Tuning& t) {
  float fractions[kBuyerTasteDraws];
  for (float& f : fractions) f = rng.RF();
  return TasteOf(fractions, t);
}

// --- Lanes: the pieces that let one test serve a plain number and a vector alike.

// `points` where `passed` holds, 0 elsewhere: a plain comparison gives a bool, a vector one
// gives all bits set in the lanes that pass.
template <typename M, typename I>
KBX_ALWAYS_INLINE I When(M passed, I points) {
  if constexpr (std::is_same_v<M, bool>) {
    return passed ? points : I{0};
  } else {
    return passed & points;
  }
}

// A number or vector made into another type lane by lane (a float cut towards 0).
template <typename To, typename From>
KBX_ALWAYS_INLINE To Convert(From v) {
  if constexpr (std::is_arithmetic_v<From>) {
    return static_cast<To>(v);
  } else {
    return __builtin_convertvector(v, To);
  }
}

// --- Genre: with direction 0 a share passes below the buyer's threshold, with direction 1
// above it; equality never passes. Share and threshold are both given signed (negated for
// direction 1), so that one comparison serves both directions.
KBX_ALWAYS_INLINE float SignedShare(float x, bool up) { return up ? -x : x; }
template <typename F, typename I>
KBX_ALWAYS_INLINE I GenrePoints(F signedShare, F signedThreshold, I sGenre) {
  return When(signedShare < signedThreshold, sGenre);
}

// --- Publisher: the reputation of the game's publisher above the buyer's threshold.
template <typename F, typename I>
KBX_ALWAYS_INLINE I PublisherPoints(F reputation, F threshold, I sRepPub) {
  return When(reputation > threshold, sRepPub);
}

// --- Price: below the buyer's limit. The limit is turned into the dearest whole price that
// still passes; `any` is false when no price at all can pass, and the test's weight is then 0
// for that buyer (PriceWeight).
struct PriceCeiling {
  int32_t price = 0;
  bool any = true;
};
KBX_ALWAYS_INLINE PriceCeiling CeilingOf(double limit) {
  if (limit > std::numeric_limits<int32_t>::max()) return {std::numeric_limits<int32_t>::max()};
  if (!(limit > std::numeric_limits<int32_t>::min())) {
    return {std::numeric_limits<int32_t>::min(), false};
  }
  return {static_cast<int32_t>(std::ceil(limit) - 1.0)};
}
KBX_ALWAYS_INLINE int32_t PriceWeight(const PriceCeiling& ceiling, int32_t sPrice) {
  return ceiling.any ? sPrice : 0;
}
template <typename I>
KBX_ALWAYS_INLINE I PricePoints(I price, I ceiling, I sPrice) {
  return When(price <= ceiling, sPrice);
}

// --- Quality: the game's quality class (a whole number) above the buyer's threshold.
template <typename F, typename I>
KBX_ALWAYS_INLINE I QualityPoints(F quality, F threshold, I sQual) {
  return When(quality > threshold, sQual);
}

// --- Technology: Tech / MaxTech (in double precision) above the buyer's threshold. The ratio
// is turned into the largest single-precision number strictly below it, so that the test
// stays in single precision: the ratio is above t exactly when t is at most that edge.
inline float TechEdge(int16_t tech, int16_t maxTech) {
  const double ratio = static_cast<double>(tech) / static_cast<double>(maxTech);
  float edge = static_cast<float>(ratio);
  if (!(static_cast<double>(edge) < ratio)) edge = std::nextafter(edge, -INFINITY);
  return edge;
}
template <typename F, typename I>
KBX_ALWAYS_INLINE I TechPoints(F techEdge, F threshold, I sTech) {
  return When(threshold <= techEdge, sTech);
}

// --- Bugs: a fresh fraction, drawn for the game, below the game's bug factor, so that a game
// free of bugs (bug factor 1) always passes and one full of them almost never does. The
// fraction is the draw's top 24 bits over 2^24 (Random::RF), so the test is made on those
// bits: they pass when below the bug edge, the number of 24-bit values that pass.
// The top 24 bits of the number whose mixer input is `input`, lane by lane: the mixer's rounds
// already hold them (Random::MixRounds).
template <typename I, typename U>
KBX_ALWAYS_INLINE I BugDrawOf(U input) {
  return Convert<I>(Random::MixRounds(input) >> 40);
}
// The same for a vector I of W lanes whose inputs are held as two registers of W / 2 64-bit
// numbers (Lanes::Numbers), the first half of the lanes in `low`. A draw is below 2^24, so it
// is the lower 32-bit half of its 64-bit lane.
template <typename I, typename N>
KBX_ALWAYS_INLINE I BugDrawOf(const N& low, const N& high) {
  static_assert(sizeof(N) == sizeof(I));
  constexpr auto kAll = std::make_index_sequence<sizeof(I) / sizeof(int32_t)>{};
  return LowerHalves(std::bit_cast<I>(BugDrawOf<N>(low)), std::bit_cast<I>(BugDrawOf<N>(high)),
                     kAll);
}
inline int32_t BugEdge(float bugFactor) {
  constexpr float kTop = 16777216.0f;     // 2^24: every draw passes a bug factor of 1 or more
  const float scaled = bugFactor * kTop;  // exact: a power of two
  if (!(scaled > 0.0f)) return 0;         // no draw passes
  if (!(scaled < kTop)) return static_cast<int32_t>(kTop);
  return static_cast<int32_t>(std::ceil(scaled));  // a draw equal to the factor fails
}
template <typename I>
KBX_ALWAYS_INLINE I BugPoints(I bugDraw, I bugEdge, I sBugs) {
  return When(bugDraw < bugEdge, sBugs);
}

// --- Rating: Int(rating weight x Rating x SRating), in single precision. |x| < 2^31, so the
// cut towards 0 is exact; it is the floor where x is never below 0 (kNeverNegative), and is
// moved down by one elsewhere where it landed above x.
template <bool kNeverNegative, typename F, typename I>
KBX_ALWAYS_INLINE I RatingPoints(F ratingWeight, F rating, F sRating) {
  const F x = ratingWeight * rating * sRating;
  I cut = Convert<I>(x);
  if constexpr (!kNeverNegative) cut -= When(Convert<F>(cut) > x, I{} + 1);
  return cut;
}

// The sum of a game's points, stored as a 16-bit score.
template <typename I>
KBX_ALWAYS_INLINE I ScoreOf(I points) {
  const I lowest = I{} + int32_t{std::numeric_limits<int16_t>::min()};
  const I highest = I{} + int32_t{std::numeric_limits<int16_t>::max()};
  points = points < lowest ? lowest : points;
  return points > highest ? highest : points;
}

// A game as every buyer of the week sees it.
struct BuyerView {
  float action = 0, logic = 0, strategy = 0;  // genre shares
  float reputation = 0;                       // of the game's publisher
  int32_t price = 0;
  float quality = 0;
  float techEdge = 0;   // TechEdge(Tech, MaxTech)
  int32_t bugEdge = 0;  // BugEdge(BugFactor)
  float rating = 0;
};

inline BuyerView ViewOf(const GameState& state, const MarketGame& g) {
  BuyerView v;
  v.action = g.Action;
  v.logic = g.Logic;
  v.strategy = g.Strategy;
  const bool knownPublisher = g.Publisher >= 1 && g.Publisher <= kPublisherCount;
  v.reputation = knownPublisher ? state.Publishers[g.Publisher].Reputation : 0.0f;
  v.price = g.Price;
  v.quality = static_cast<float>(g.Quality);
  v.techEdge = TechEdge(g.Tech, state.MaxTech);
  v.bugEdge = BugEdge(g.BugFactor);
  v.rating = static_cast<float>(g.Rating);
  return v;
}

// What the tests compare, in lanes: a buyer's side (the same in every lane), a game's side
// (a game a lane) and the weights. Genre shares and thresholds are signed (SignedShare).
template <typename F, typename I>
struct TasteLanes {
  F action, logic, strategy, publisher, quality, tech, ratingWeight;
  I priceCeiling, priceWeight;  // the buyer's PriceCeiling and PriceWeight
};
// A game's side is read through these calls, one test at a time (the loop loads each array
// only where its test needs it, which keeps AVX2's sixteen registers enough).
template <typename F, typename I>
struct GameLanes {
  F action, logic, strategy, reputation;
  I price;
  F quality, techEdge;
  I bugEdge;
  F rating;
  F Action() const { return action; }
  F Logic() const { return logic; }
  F Strategy() const { return strategy; }
  F Reputation() const { return reputation; }
  I Price() const { return price; }
  F Quality() const { return quality; }
  F TechEdge() const { return techEdge; }
  I BugEdge() const { return bugEdge; }
  F Rating() const { return rating; }
};
template <typename F, typename I>
struct WeightLanes {
  I genre, publisher, quality, tech, bugs;
  F rating;
};

// The buyer's side as plain numbers.
KBX_ALWAYS_INLINE TasteLanes<float, int32_t> TasteLanesOf(const BuyerTaste& b, const Tuning& t) {
  const PriceCeiling ceiling = CeilingOf(b.priceLimit);
  return {SignedShare(b.action, b.actionUp),
          SignedShare(b.logic, b.logicUp),
          SignedShare(b.strategy, b.strategyUp),
          b.publisher,
          b.quality,
          b.tech,
          b.ratingWeight,
          ceiling.price,
          PriceWeight(ceiling, t.SPrice)};
}

// A game's side as plain numbers, for a buyer whose genre directions are those of `b`.
inline GameLanes<float, int32_t> GameLanesOf(const BuyerView& g, const BuyerTaste& b) {
  return {SignedShare(g.action, b.actionUp),
          SignedShare(g.logic, b.logicUp),
          SignedShare(g.strategy, b.strategyUp),
          g.reputation,
          g.price,
          g.quality,
          g.techEdge,
          g.bugEdge,
          g.rating};
}

template <typename F, typename I>
KBX_ALWAYS_INLINE WeightLanes<F, I> WeightLanesOf(const Tuning& t) {
  return {I{} + int32_t{t.SGenre}, I{} + int32_t{t.SRepPub}, I{} + int32_t{t.SQual},
          I{} + int32_t{t.STech},  I{} + int32_t{t.SBugs},   F{} + static_cast<float>(t.SRating)};
}

// The buyer's side in every lane of a vector.
template <typename F, typename I>
KBX_ALWAYS_INLINE TasteLanes<F, I> Spread(const TasteLanes<float, int32_t>& b) {
  return {F{} + b.action,       F{} + b.logic,        F{} + b.strategy,
          F{} + b.publisher,    F{} + b.quality,      F{} + b.tech,
          F{} + b.ratingWeight, I{} + b.priceCeiling, I{} + b.priceWeight};
}

// Hands `add` each test's points for buyer `b` and game `g` in the order of BuyerTest.
// `bugDraw` is the buyer's draw for the game's bug test (BugDrawOf); without kBugTest the bug
// test is left out (its weight is 0). kRatingNeverNegative: see RatingPoints.
template <bool kBugTest, bool kRatingNeverNegative, typename F, typename I, typename Game,
          typename Add>
KBX_ALWAYS_INLINE void ForEachTest(const TasteLanes<F, I>& b, const Game& g,
                                   const WeightLanes<F, I>& w, I bugDraw, Add&& add) {
  add(kTestAction, GenrePoints(g.Action(), b.action, w.genre));
  add(kTestLogic, GenrePoints(g.Logic(), b.logic, w.genre));
  add(kTestStrategy, GenrePoints(g.Strategy(), b.strategy, w.genre));
  add(kTestPublisher, PublisherPoints(g.Reputation(), b.publisher, w.publisher));
  add(kTestPrice, PricePoints(g.Price(), b.priceCeiling, b.priceWeight));
  add(kTestQuality, QualityPoints(g.Quality(), b.quality, w.quality));
  add(kTestTechnology, TechPoints(g.TechEdge(), b.tech, w.tech));
  if constexpr (kBugTest) add(kTestBugs, BugPoints(bugDraw, g.BugEdge(), w.bugs));
  add(kTestRating, RatingPoints<kRatingNeverNegative, F, I>(b.ratingWeight, g.Rating(), w.rating));
}

}  // namespace kbx
