// The buyers' scoring loop over the games in stock, W games a step, written once for every
// instruction set (see scoring_builds.cpp, which builds it for each).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/game_state.h"
#include "market/buyer_tests.h"
#include "market/stock.h"
#include "market/vector_lanes.h"
#include "market/week_scoring.h"

namespace kbx::kernel {

// One buyer in the form the loop takes: the stock's genre shares signed for the buyer's
// directions, the buyer's side of every test, and the mixer input of the first bug-test
// number.
struct Buyer {
  const float* action;
  const float* logic;
  const float* strategy;
  TasteLanes<float, int32_t> taste;
  uint64_t firstBugInput;
};

KBX_ALWAYS_INLINE Buyer BuyerFor(const BuyerTaste& taste, const Stock& stock, const Tuning& t,
                                 uint64_t firstBugInput) {
  // The directions are as likely one way as the other, so they pick by index rather than by
  // a branch the processor could not foresee.
  const float* const action[2] = {stock.action.data(), stock.actionNeg.data()};
  const float* const logic[2] = {stock.logic.data(), stock.logicNeg.data()};
  const float* const strategy[2] = {stock.strategy.data(), stock.strategyNeg.data()};
  return {action[taste.actionUp], logic[taste.logicUp], strategy[taste.strategyUp],
          TasteLanesOf(taste, t), firstBugInput};
}

// W games of the stock from position i on, as ForEachTest reads a game's side.
template <int W>
struct StockLanes {
  using F = typename Lanes<W>::F;
  using I = typename Lanes<W>::I;
  const float* __restrict action;
  const float* __restrict logic;
  const float* __restrict strategy;
  const float* __restrict reputation;
  const int32_t* __restrict price;
  const float* __restrict quality;
  const float* __restrict techEdge;
  const int32_t* __restrict bugEdge;
  const float* __restrict rating;
  size_t i = 0;
  KBX_ALWAYS_INLINE F Action() const { return Load<F>(action + i); }
  KBX_ALWAYS_INLINE F Logic() const { return Load<F>(logic + i); }
  KBX_ALWAYS_INLINE F Strategy() const { return Load<F>(strategy + i); }
  KBX_ALWAYS_INLINE F Reputation() const { return Load<F>(reputation + i); }
  KBX_ALWAYS_INLINE I Price() const { return Load<I>(price + i); }
  KBX_ALWAYS_INLINE F Quality() const { return Load<F>(quality + i); }
  KBX_ALWAYS_INLINE F TechEdge() const { return Load<F>(techEdge + i); }
  KBX_ALWAYS_INLINE I BugEdge() const { return Load<I>(bugEdge + i); }
  KBX_ALWAYS_INLINE F Rating() const { return Load<F>(rating + i); }
};

// The game in stock this buyer buys: the position of the best-scoring game, the latest of
// equal best ones; m (the number in stock) when no game scores above 0. A game is ranked by
// its score in the upper 16 bits and its position in the lower 16 (the stock never holds more
// than 32767 games), so the highest rank is the best score and, of equal best scores, the
// latest game. Each lane keeps its highest rank; the lanes are compared at the end.
// The bug-test numbers are made here, one per game in index order, straight from the
// generator's counter. Without the bug test the numbers' values are not made; they are drawn
// all the same.
template <int W, bool kBugTest, bool kPlain>
KBX_ALWAYS_INLINE size_t ChooseGame(const Stock& stock, const Buyer& b, const Tuning& t) {
  using F = typename Lanes<W>::F;
  using I = typename Lanes<W>::I;
  using N = typename Lanes<W>::Numbers;
  static_assert(kLoopStep % W == 0, "the padding fills whole steps");
  const size_t n = stock.padded();
  StockLanes<W> game{b.action,
                     b.logic,
                     b.strategy,
                     stock.reputation.data(),
                     stock.price.data(),
                     stock.quality.data(),
                     stock.techEdge.data(),
                     stock.bugEdge.data(),
                     stock.rating.data()};
  const int32_t* __restrict ceiling = stock.ceiling.data();
  const WeightLanes<F, I> weights = WeightLanesOf<F, I>(t);
  const TasteLanes<F, I> taste = Spread<F, I>(b.taste);
  // The mixer inputs of the step's bug-test numbers, the first half of its games in one
  // register, the second half in the other (see Lanes).
  N bugLow = Count<N>() * Random::kStep + b.firstBugInput;
  N bugHigh = bugLow + uint64_t{W / 2} * Random::kStep;
  I position = Count<I>();
  I best = I{} + std::numeric_limits<int32_t>::min();
  for (size_t i = 0; i < n; i += W) {
    game.i = i;
    I bugDraw{};
    if constexpr (kBugTest) {
      bugDraw = BugDrawOf<I>(bugLow, bugHigh);
      bugLow += uint64_t{W} * Random::kStep;
      bugHigh += uint64_t{W} * Random::kStep;
    }
    I points{};
    ForEachTest<kBugTest, kPlain>(taste, game, weights, bugDraw,
                                  [&points](int, I p) KBX_ALWAYS_INLINE_LAMBDA { points += p; });
    if constexpr (!kPlain) points = ScoreOf(points);
    I rank = (points << 16) | position;
    const I most = Load<I>(ceiling + i);
    rank = rank < most ? rank : most;
    best = best > rank ? best : rank;
    position += W;
  }
  const int32_t top = LargestLane<W>(best);
  if ((top >> 16) <= 0) return stock.size();  // nothing pleases this buyer
  return static_cast<size_t>(top & 0xFFFF);
}

// A buyer's taste fractions (Random::RF of its numbers), made from the mixer input of the
// first as many at a time as a register holds 64-bit numbers; the fractions past the taste
// are made and go unused.
constexpr int kMostTasteFractions = 16;
template <int W>
KBX_ALWAYS_INLINE void MakeTasteFractions(uint64_t first, float* fractions) {
  constexpr int kAtOnce = W / 2;
  constexpr int kSteps = (kBuyerTasteDraws + kAtOnce - 1) / kAtOnce;
  static_assert(kSteps * kAtOnce <= kMostTasteFractions);
  using Numbers = typename Lanes<W>::Numbers;
  using Wholes = typename Lanes<W>::HalfWholes;
  using Fractions = typename Lanes<W>::HalfFractions;
  Numbers z = Count<Numbers>() * Random::kStep + first;
  for (int step = 0; step < kSteps; ++step) {
    const Numbers x = Random::MixLanes(z);
    // Random::ToRF; the top 24 bits are made a 32-bit whole number first, which every
    // version turns into a fraction in one step (from 64 bits, AVX2 would go one by one).
    const Wholes top = __builtin_convertvector(x >> 40, Wholes);
    const Fractions f = __builtin_convertvector(top, Fractions) * 0x1.0p-24f;
    __builtin_memcpy(fractions + kAtOnce * step, &f, sizeof f);
    z += uint64_t{kAtOnce} * Random::kStep;
  }
}

// The week's buyers, one after another: each draws a taste (its numbers made at once), scores
// every game in stock and buys the best one.
// When `choices` is given, it gets each buyer's game (its index in Games, 0 for none).
template <int W, bool kBugTest, bool kPlain>
KBX_ALWAYS_INLINE void SellToBuyers(GameState& state, Stock& stock, int buyers, int16_t* choices) {
  Random& rng = state.rng;
  const Tuning& t = state.tuning;
  for (int buyer = 1; buyer <= buyers; ++buyer) {
    if (choices != nullptr) choices[buyer - 1] = 0;
    float fractions[kMostTasteFractions];
    MakeTasteFractions<W>(rng.Input(rng.Drawn()), fractions);
    rng.Skip(kBuyerTasteDraws);
    const BuyerTaste taste = TasteOf(fractions, t);
    const size_t m = stock.size();
    if (m == 0) continue;  // everything sold out: the buyer draws a taste and goes
    const Buyer b = BuyerFor(taste, stock, t, rng.Input(rng.Drawn()));
    const size_t winner = ChooseGame<W, kBugTest, kPlain>(stock, b, t);
    rng.Skip(m);                // the bug-test numbers the loop made
    if (winner == m) continue;  // nothing pleases this buyer
    if (choices != nullptr) choices[buyer - 1] = stock.index[winner];
    SellCopy(state, stock, winner);
  }
}

// The week's buyers with the loop that fits the week, W games a step.
template <int W>
KBX_ALWAYS_INLINE void SellToBuyersIn(GameState& state, Stock& stock, int buyers,
                                      int16_t* choices) {
  const WeekScoring w = WeekScoringOf(state.tuning, stock);
  if (w.bugTest) {
    if (w.plain) return SellToBuyers<W, true, true>(state, stock, buyers, choices);
    return SellToBuyers<W, true, false>(state, stock, buyers, choices);
  }
  if (w.plain) return SellToBuyers<W, false, true>(state, stock, buyers, choices);
  SellToBuyers<W, false, false>(state, stock, buyers, choices);
}

}  // namespace kbx::kernel
