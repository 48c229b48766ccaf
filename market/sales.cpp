#include "market/sales.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/budget.h"
#include "core/numbers.h"
#include "market/buyer_tests.h"
#include "market/vector_lanes.h"

namespace kbx {
namespace {

// The scoring loop runs over whole steps of sixteen games: the arrays it reads are padded
// with games that are never bought (see Stock::ceiling).
constexpr size_t kLoopStep = 16;

// The games that still have copies to sell, in index order, as every buyer of the week sees
// them (BuyerView): one array per test, so that scoring a buyer runs over plain contiguous
// numbers. A game that sells out leaves the list at once.
struct Stock {
  size_t count = 0;  // games in stock
  std::vector<int16_t> index;
  std::vector<int32_t> playerPart;     // the firm's part of one copy (player's games)
  std::vector<int32_t> publisherPart;  // the publisher's part of one copy
  // What the scoring loop reads, padded to whole loop steps. Genre shares come with their
  // negatives (SignedShare for either direction).
  std::vector<float> action, actionNeg, logic, logicNeg, strategy, strategyNeg;
  std::vector<float> reputation;
  std::vector<int32_t> price;
  std::vector<float> quality;
  std::vector<float> techEdge;
  std::vector<int32_t> bugEdge;
  std::vector<float> rating;
  // The loop ranks a game by its score and position together (see ChooseGame); a game's
  // rank is held at or below this ceiling: no limit for a game in stock, the lowest rank of
  // all for the padding.
  std::vector<int32_t> ceiling;

  size_t size() const { return count; }
  size_t padded() const { return ceiling.size(); }

  // Adds a game after the last one; Pad() once all are added.
  void Add(const GameState& state, int16_t k) {
    const MarketGame& g = state.Games[k];
    const BuyerView v = ViewOf(state, g);
    index.push_back(k);
    const double share = g.ProfitShare;
    playerPart.push_back(ToInt32(static_cast<double>(g.Price) * share));
    publisherPart.push_back(ToInt32(static_cast<double>(g.Price) * (1.0 - share)));
    action.push_back(SignedShare(v.action, false));
    actionNeg.push_back(SignedShare(v.action, true));
    logic.push_back(SignedShare(v.logic, false));
    logicNeg.push_back(SignedShare(v.logic, true));
    strategy.push_back(SignedShare(v.strategy, false));
    strategyNeg.push_back(SignedShare(v.strategy, true));
    reputation.push_back(v.reputation);
    price.push_back(v.price);
    quality.push_back(v.quality);
    techEdge.push_back(v.techEdge);
    bugEdge.push_back(v.bugEdge);
    rating.push_back(v.rating);
    ceiling.push_back(std::numeric_limits<int32_t>::max());
    ++count;
  }

  // Brings the loop's arrays to the whole steps that hold the games in stock.
  void Pad() {
    const size_t n = (count + kLoopStep - 1) / kLoopStep * kLoopStep;
    for (auto* v : {&action, &actionNeg, &logic, &logicNeg, &strategy, &strategyNeg, &reputation,
                    &quality, &techEdge, &rating})
      v->resize(n, 0.0f);
    for (auto* v : {&price, &bugEdge}) v->resize(n, 0);
    ceiling.resize(count);
    ceiling.resize(n, std::numeric_limits<int32_t>::min());
  }

  void Erase(size_t pos) {
    auto drop = [pos](auto& v) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(pos)); };
    drop(index);
    drop(playerPart);
    drop(publisherPart);
    drop(action);
    drop(actionNeg);
    drop(logic);
    drop(logicNeg);
    drop(strategy);
    drop(strategyNeg);
    drop(reputation);
    drop(price);
    drop(quality);
    drop(techEdge);
    drop(bugEdge);
    drop(rating);
    drop(ceiling);
    --count;
    Pad();
  }
};

// One buyer's taste in the form the scoring loop takes: the signed shares and thresholds of
// the genre tests, the price ceiling, and the mixer input of the first bug-test number.
struct Buyer {
  const float* action;
  const float* logic;
  const float* strategy;
  float actionEdge, logicEdge, strategyEdge;
  float publisher;
  int32_t priceCeiling, pricePoints;
  float quality, tech, ratingWeight;
  uint64_t firstBugInput;
};

KBX_ALWAYS_INLINE Buyer BuyerFor(const BuyerTaste& taste, const Stock& stock, const Tuning& t,
                                 uint64_t firstBugInput) {
  // The directions are as likely one way as the other, so they pick by index and sign bit
  // rather than by a branch the processor could not foresee.
  const float* const action[2] = {stock.action.data(), stock.actionNeg.data()};
  const float* const logic[2] = {stock.logic.data(), stock.logicNeg.data()};
  const float* const strategy[2] = {stock.strategy.data(), stock.strategyNeg.data()};
  auto signedShare = [](float x, bool up) {  // SignedShare: negation flips the sign bit alone
    return std::bit_cast<float>(std::bit_cast<uint32_t>(x) ^ (uint32_t{up} << 31));
  };
  Buyer b;
  b.action = action[taste.actionUp];
  b.logic = logic[taste.logicUp];
  b.strategy = strategy[taste.strategyUp];
  b.actionEdge = signedShare(taste.action, taste.actionUp);
  b.logicEdge = signedShare(taste.logic, taste.logicUp);
  b.strategyEdge = signedShare(taste.strategy, taste.strategyUp);
  b.publisher = taste.publisher;
  const PriceCeiling ceiling = CeilingOf(taste.priceLimit);
  b.priceCeiling = ceiling.price;
  b.pricePoints = ceiling.any ? t.SPrice : 0;
  b.quality = taste.quality;
  b.tech = taste.tech;
  b.ratingWeight = taste.ratingWeight;
  b.firstBugInput = firstBugInput;
  return b;
}

// How a week's scoring may be simplified, decided once for the week from the weights and the
// games in stock (a game leaving the stock changes neither).
struct WeekScoring {
  // SBugs is not 0: the bug-test numbers must be made and looked at.
  bool bugTest = true;
  // No game's points can leave 16 bits (the padding's neither: its points are some of the
  // same weights), so the score needs no stop at its edges, and the rating term is never
  // below 0, so cutting it to a whole number is plain truncation.
  bool plain = false;
};

WeekScoring WeekScoringOf(const Tuning& t, const Stock& stock) {
  WeekScoring w;
  w.bugTest = t.SBugs != 0;
  int64_t rating = 0;  // the largest rating in stock
  bool negativeRating = false;
  for (size_t i = 0; i < stock.size(); ++i) {
    rating = std::max<int64_t>(rating, static_cast<int64_t>(stock.rating[i]));
    negativeRating = negativeRating || stock.rating[i] < 0;
  }
  auto size = [](int32_t points) { return std::abs(static_cast<int64_t>(points)); };
  // The rating weight is below 1, so the rating term is at most Rating x SRating.
  const int64_t most = 3 * size(t.SGenre) + size(t.SRepPub) + size(t.SPrice) + size(t.SQual) +
                       size(t.STech) + size(t.SBugs) + rating * size(t.SRating);
  w.plain = !negativeRating && t.SRating >= 0 && most <= std::numeric_limits<int16_t>::max();
  return w;
}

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
  using U = typename Lanes<W>::U;
  static_assert(kLoopStep % W == 0, "the padding fills whole steps");
  const size_t n = stock.padded();
  const float* __restrict action = b.action;
  const float* __restrict logic = b.logic;
  const float* __restrict strategy = b.strategy;
  const float* __restrict reputation = stock.reputation.data();
  const int32_t* __restrict price = stock.price.data();
  const float* __restrict quality = stock.quality.data();
  const float* __restrict techEdge = stock.techEdge.data();
  const int32_t* __restrict bugEdge = stock.bugEdge.data();
  const float* __restrict rating = stock.rating.data();
  const int32_t* __restrict ceiling = stock.ceiling.data();
  const I sGenre = I{} + int32_t{t.SGenre};
  const I sRepPub = I{} + int32_t{t.SRepPub};
  const I sQual = I{} + int32_t{t.SQual};
  const I sTech = I{} + int32_t{t.STech};
  const I sBugs = I{} + int32_t{t.SBugs};
  const F sRating = F{} + static_cast<float>(t.SRating);
  const F actionEdge = F{} + b.actionEdge;
  const F logicEdge = F{} + b.logicEdge;
  const F strategyEdge = F{} + b.strategyEdge;
  const F publisher = F{} + b.publisher;
  const F qualityEdge = F{} + b.quality;
  const F tech = F{} + b.tech;
  const F ratingWeight = F{} + b.ratingWeight;
  const I priceCeiling = I{} + b.priceCeiling;
  const I pricePoints = I{} + b.pricePoints;
  const I lowest = I{} + int32_t{std::numeric_limits<int16_t>::min()};
  const I highest = I{} + int32_t{std::numeric_limits<int16_t>::max()};
  U bugInput = U{} + b.firstBugInput + Count<U>() * Random::kStep;
  I position = Count<I>();
  I best = I{} + std::numeric_limits<int32_t>::min();
  for (size_t i = 0; i < n; i += W) {
    I points{};
    points += (Load<F>(action + i) < actionEdge) & sGenre;
    points += (Load<F>(logic + i) < logicEdge) & sGenre;
    points += (Load<F>(strategy + i) < strategyEdge) & sGenre;
    points += (Load<F>(reputation + i) > publisher) & sRepPub;
    points += (Load<I>(price + i) <= priceCeiling) & pricePoints;
    points += (Load<F>(quality + i) > qualityEdge) & sQual;
    points += (tech <= Load<F>(techEdge + i)) & sTech;
    if constexpr (kBugTest) {
      U z = (bugInput ^ (bugInput >> 30)) * 0xBF58476D1CE4E5B9ull;  // Random::MixTop24
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      const I bugDraw = __builtin_convertvector(z >> 40, I);
      bugInput += uint64_t{W} * Random::kStep;
      points += (bugDraw > Load<I>(bugEdge + i)) & sBugs;
    }
    // RatingPoints: Int(weight x rating x SRating); truncation is the floor when the term is
    // never below 0.
    const F x = ratingWeight * Load<F>(rating + i) * sRating;
    I cut = __builtin_convertvector(x, I);
    if constexpr (!kPlain) cut += __builtin_convertvector(cut, F) > x;  // -1 where cut above
    points += cut;
    if constexpr (!kPlain) {  // ScoreOf
      points = points < lowest ? lowest : points;
      points = points > highest ? highest : points;
    }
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

KBX_ALWAYS_INLINE void SellCopy(GameState& state, Stock& stock, size_t pos) {
  MarketGame& g = state.Games[stock.index[pos]];
  g.Takings = AddMoney(g.Takings, g.Price);
  if (g.Developer == 0) Earn(state, &BudgetTable::SalesIncome, stock.playerPart[pos]);
  if (g.Publisher >= 1 && g.Publisher <= kPublisherCount) {
    Publisher& p = state.Publishers[g.Publisher];
    p.Money = AddMoney(p.Money, stock.publisherPart[pos]);
  }
  --g.Circulation;
  ++g.WeekSales;
  if (g.Circulation <= 0) stock.Erase(pos);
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
    Numbers x = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;  // Random::Mix, side by side
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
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

using SellToBuyersFn = void (*)(GameState&, Stock&, int, int16_t*);

void SellToBuyersPortable(GameState& state, Stock& stock, int buyers, int16_t* choices) {
  SellToBuyersIn<4>(state, stock, buyers, choices);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define KBX_X86_SCORING 1
// Whole 512-bit registers for AVX-512; the option that asks for them is GCC's alone.
#if defined(__clang__)
#define KBX_AVX512_TARGET "avx512f,avx512dq,avx512vl,avx512bw,avx2,fma"
#else
#define KBX_AVX512_TARGET "avx512f,avx512dq,avx512vl,avx512bw,avx2,fma,prefer-vector-width=512"
#endif
__attribute__((target("avx2,fma"))) void SellToBuyersAvx2(GameState& state, Stock& stock,
                                                          int buyers, int16_t* choices) {
  SellToBuyersIn<8>(state, stock, buyers, choices);
}

__attribute__((target(KBX_AVX512_TARGET))) void SellToBuyersAvx512(GameState& state, Stock& stock,
                                                                   int buyers, int16_t* choices) {
  SellToBuyersIn<16>(state, stock, buyers, choices);
}
#endif

SellToBuyersFn SellToBuyersFor(ScoringCode code) {
#ifdef KBX_X86_SCORING
  if (code == ScoringCode::kAvx512) return SellToBuyersAvx512;
  if (code == ScoringCode::kAvx2) return SellToBuyersAvx2;
#endif
  (void)code;
  return SellToBuyersPortable;
}

// NPeople buyers for each game in stock, or for each game on the market once more than ten
// are in stock; a 16-bit count.
int16_t BuyerCount(const GameState& state, int inStock) {
  const int64_t games = inStock > 10 ? state.GameCount() : inStock;
  const int16_t buyers = Clamp16(int64_t{state.tuning.NPeople} * games);
  return std::max<int16_t>(buyers, 0);  // a negative NPeople brings nobody
}

}  // namespace

int16_t SalesBuyerCount(const GameState& state) {
  int inStock = 0;
  for (int k = 1; k <= state.GameCount(); ++k)
    if (state.Games[k].Circulation > 0) ++inStock;
  return BuyerCount(state, inStock);
}

std::vector<ScoringCode> ScoringCodesHere() {
  std::vector<ScoringCode> codes = {ScoringCode::kPortable};
#ifdef KBX_X86_SCORING
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
    codes.push_back(ScoringCode::kAvx2);
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
        __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw"))
      codes.push_back(ScoringCode::kAvx512);
  }
#endif
  return codes;
}

namespace {

// The best version this processor runs, found once.
ScoringCode BestScoringHere() {
  static const ScoringCode kBest = ScoringCodesHere().back();
  return kBest;
}

// The week's sales, each buyer's choice written to `choices` when it is given.
void SellWeek(GameState& state, ScoringCode code, std::vector<int16_t>* choices) {
  const int16_t gameCount = state.GameCount();
  Stock stock;
  for (int16_t k = 1; k <= gameCount; ++k) {
    state.Games[k].WeekSales = 0;
    if (state.Games[k].Circulation > 0) stock.Add(state, k);
  }
  stock.Pad();
  const int16_t buyers = BuyerCount(state, static_cast<int>(stock.size()));
  int16_t* written = nullptr;
  if (choices != nullptr) {
    choices->assign(static_cast<size_t>(buyers), 0);
    written = choices->data();
  }
  SellToBuyersFor(code)(state, stock, buyers, written);
}

}  // namespace

void Sales(GameState& state) { SellWeek(state, BestScoringHere(), nullptr); }

void Sales(GameState& state, ScoringCode code) { SellWeek(state, code, nullptr); }

std::vector<int16_t> WeekChoices(GameState state) {
  std::vector<int16_t> choices;
  SellWeek(state, BestScoringHere(), &choices);
  return choices;
}

}  // namespace kbx
