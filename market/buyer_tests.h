// The buyer's tests: what a buyer of the weekly market looks at in a game, and the points each
// test gives. Every piece of scoring lives here once; the market's fast loop over all games in
// stock and the per-game walk (ScoreGame) both call these functions, so a forecast built on
// ScoreGame scores games exactly as the buyers do.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/game_state.h"
#include "core/numbers.h"

namespace kbx {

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

// A taste from the buyer's fractions (Random::RF of the buyer's numbers), in the buyer's order
// of draws: the Action, Logic and Strategy directions, the Action, Logic, Strategy and
// publisher thresholds, the price limit, the quality and technology thresholds and the rating
// weight.
inline BuyerTaste TasteOf(const float* fraction, const Tuning& t) {
  BuyerTaste b;
  // A direction is Int(fraction x 2): 1 exactly when the fraction is at least one half.
  b.actionUp = fraction[0] >= 0.5f;
  b.logicUp = fraction[1] >= 0.5f;
  b.strategyUp = fraction[2] >= 0.5f;
  b.action = fraction[3];
  b.logic = fraction[4];
  b.strategy = fraction[5];
  b.publisher = fraction[6];
  // The spread is a whole number first, stopped at the edges of 32 bits.
  const auto spread = static_cast<int32_t>(std::clamp<int64_t>(
      static_cast<int64_t>(t.MaxPrice) - t.MinPrice, std::numeric_limits<int32_t>::min(),
      std::numeric_limits<int32_t>::max()));
  b.priceLimit = static_cast<double>(t.MinPrice) + static_cast<double>(spread) * fraction[7];
  b.quality = fraction[8];
  b.tech = fraction[9];
  b.ratingWeight = fraction[10];
  return b;
}

// Draws a taste: the next kBuyerTasteDraws numbers of the generator.
inline BuyerTaste DrawBuyerTaste(Random& rng, const Tuning& t) {
  float fractions[kBuyerTasteDraws];
  for (float& f : fractions) f = rng.RF();
  return TasteOf(fractions, t);
}

// --- Genre: with direction 0 a share passes below the buyer's threshold, with direction 1
// above it; equality never passes. Share and threshold are both given signed (negated for
// direction 1), so that one comparison serves both directions.
inline float SignedShare(float x, bool up) { return up ? -x : x; }
inline int32_t GenrePoints(float signedShare, float signedThreshold, int32_t sGenre) {
  return signedShare < signedThreshold ? sGenre : 0;
}

// --- Publisher: the reputation of the game's publisher above the buyer's threshold.
inline int32_t PublisherPoints(float reputation, float threshold, int32_t sRepPub) {
  return reputation > threshold ? sRepPub : 0;
}

// --- Price: below the buyer's limit. The limit is turned into the dearest whole price that
// still passes; `any` is false when no price at all can pass.
struct PriceCeiling {
  int32_t price = 0;
  bool any = true;
};
inline PriceCeiling CeilingOf(double limit) {
  if (limit > std::numeric_limits<int32_t>::max()) return {std::numeric_limits<int32_t>::max()};
  if (!(limit > std::numeric_limits<int32_t>::min())) {
    return {std::numeric_limits<int32_t>::min(), false};
  }
  return {static_cast<int32_t>(std::ceil(limit) - 1.0)};
}
inline int32_t PricePoints(int32_t price, int32_t ceiling, int32_t sPrice) {
  return price <= ceiling ? sPrice : 0;
}

// --- Quality: the game's quality class (a whole number) above the buyer's threshold.
inline int32_t QualityPoints(float quality, float threshold, int32_t sQual) {
  return quality > threshold ? sQual : 0;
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
inline int32_t TechPoints(float techEdge, float threshold, int32_t sTech) {
  return threshold <= techEdge ? sTech : 0;
}

// --- Bugs: a fresh fraction, drawn for the game, above the game's bug factor. The fraction
// is the draw's top 24 bits over 2^24 (Random::RF), so the test is made on those bits: they
// pass when above the bug edge, the largest 24-bit value that does not pass.
// The top 24 bits of a number, or Random::MixTop24 of its mixer input.
inline int32_t BugDraw(uint64_t number) { return static_cast<int32_t>(number >> 40); }
inline int32_t BugEdge(float bugFactor) {
  constexpr float kTop = 16777216.0f;     // 2^24: no draw passes a bug factor of 1 or more
  const float scaled = bugFactor * kTop;  // exact: a power of two
  if (!(scaled < kTop)) return static_cast<int32_t>(kTop);
  if (scaled < 0.0f) return -1;         // every draw passes
  return static_cast<int32_t>(scaled);  // the floor of a number at or above 0
}
inline int32_t BugPoints(int32_t bugDraw, int32_t bugEdge, int32_t sBugs) {
  return bugDraw > bugEdge ? sBugs : 0;
}

// --- Rating: Int(rating weight x Rating x SRating), in single precision.
inline int32_t RatingPoints(float ratingWeight, float rating, float sRating) {
  const float x = ratingWeight * rating * sRating;  // |x| < 2^31: the cut below is exact
  const int32_t cut = static_cast<int32_t>(x);
  return cut - (static_cast<float>(cut) > x ? 1 : 0);
}

// The sum of a game's points, stored as a 16-bit score.
inline int32_t ScoreOf(int32_t points) {
  return std::min<int32_t>(std::max<int32_t>(points, std::numeric_limits<int16_t>::min()),
                           std::numeric_limits<int16_t>::max());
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

// The points of each test for one buyer and one game; `bugNumber` is the buyer's draw for the
// game's bug test.
struct BuyerTestPoints {
  int32_t action = 0, logic = 0, strategy = 0, publisher = 0, price = 0, quality = 0, tech = 0,
          bugs = 0, rating = 0;
  int32_t Sum() const {
    return action + logic + strategy + publisher + price + quality + tech + bugs + rating;
  }
};

inline BuyerTestPoints TestPoints(const BuyerTaste& b, const BuyerView& g, uint64_t bugNumber,
                                  const Tuning& t) {
  BuyerTestPoints p;
  p.action =
      GenrePoints(SignedShare(g.action, b.actionUp), SignedShare(b.action, b.actionUp), t.SGenre);
  p.logic = GenrePoints(SignedShare(g.logic, b.logicUp), SignedShare(b.logic, b.logicUp), t.SGenre);
  p.strategy = GenrePoints(SignedShare(g.strategy, b.strategyUp),
                           SignedShare(b.strategy, b.strategyUp), t.SGenre);
  p.publisher = PublisherPoints(g.reputation, b.publisher, t.SRepPub);
  const PriceCeiling ceiling = CeilingOf(b.priceLimit);
  p.price = ceiling.any ? PricePoints(g.price, ceiling.price, t.SPrice) : 0;
  p.quality = QualityPoints(g.quality, b.quality, t.SQual);
  p.tech = TechPoints(g.techEdge, b.tech, t.STech);
  p.bugs = BugPoints(BugDraw(bugNumber), g.bugEdge, t.SBugs);
  p.rating = RatingPoints(b.ratingWeight, g.rating, static_cast<float>(t.SRating));
  return p;
}

// One buyer's score for one game, as the market stores it.
inline int16_t ScoreGame(const BuyerTaste& b, const BuyerView& g, uint64_t bugNumber,
                         const Tuning& t) {
  return static_cast<int16_t>(ScoreOf(TestPoints(b, g, bugNumber, t).Sum()));
}

}  // namespace kbx
