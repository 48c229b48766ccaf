#include "market/sales.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "core/budget.h"
#include "core/numbers.h"
#include "market/buyer_tests.h"

namespace kbx {
namespace {

// The scoring loop runs over whole steps of sixteen games: the arrays it reads are padded
// with games that carry this many points more, so that they score the lowest 16-bit value and
// can never be bought (a buyer buys only a game scoring above 0).
constexpr size_t kLoopStep = 16;
constexpr int32_t kPaddingPoints = -(1 << 30);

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
  std::vector<int32_t> padding;  // 0 for a game in stock, kPaddingPoints for the padding
  std::vector<int32_t> score;    // working space of one buyer

  size_t size() const { return count; }
  size_t padded() const { return score.size(); }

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
    padding.push_back(0);
    score.push_back(0);
    ++count;
  }

  // Brings the loop's arrays to the whole steps that hold the games in stock.
  void Pad() {
    const size_t n = (count + kLoopStep - 1) / kLoopStep * kLoopStep;
    for (auto* v : {&action, &actionNeg, &logic, &logicNeg, &strategy, &strategyNeg, &reputation,
                    &quality, &techEdge, &rating})
      v->resize(n, 0.0f);
    for (auto* v : {&price, &bugEdge, &score}) v->resize(n, 0);
    padding.resize(count);
    padding.resize(n, kPaddingPoints);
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
    drop(padding);
    drop(score);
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

// The pieces of the scoring loop are built into each version of it.
#if defined(__GNUC__)
#define KBX_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define KBX_ALWAYS_INLINE inline
#endif

KBX_ALWAYS_INLINE Buyer BuyerFor(const BuyerTaste& taste, const Stock& stock, const Tuning& t,
                                 uint64_t firstBugInput) {
  Buyer b;
  b.action = taste.actionUp ? stock.actionNeg.data() : stock.action.data();
  b.logic = taste.logicUp ? stock.logicNeg.data() : stock.logic.data();
  b.strategy = taste.strategyUp ? stock.strategyNeg.data() : stock.strategy.data();
  b.actionEdge = SignedShare(taste.action, taste.actionUp);
  b.logicEdge = SignedShare(taste.logic, taste.logicUp);
  b.strategyEdge = SignedShare(taste.strategy, taste.strategyUp);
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

// Scores every game in stock for one buyer into stock.score and returns the best score. The
// bug-test numbers are made here, one per game in index order, straight from the generator's
// counter, so the compiler makes and scores eight or sixteen games a step. With SBugs at 0
// (kBugTest false) the bug test gives no points whatever the number, so the numbers' values
// are not made; they are drawn all the same.
template <bool kBugTest>
KBX_ALWAYS_INLINE int32_t ScoreStockLoop(Stock& stock, const Buyer& b, const Tuning& t) {
  const size_t n = stock.padded() / kLoopStep * kLoopStep;  // whole steps, padding included
  const float* __restrict action = b.action;
  const float* __restrict logic = b.logic;
  const float* __restrict strategy = b.strategy;
  const float* __restrict reputation = stock.reputation.data();
  const int32_t* __restrict price = stock.price.data();
  const float* __restrict quality = stock.quality.data();
  const float* __restrict techEdge = stock.techEdge.data();
  const int32_t* __restrict bugEdge = stock.bugEdge.data();
  const float* __restrict rating = stock.rating.data();
  const int32_t* __restrict padding = stock.padding.data();
  int32_t* __restrict score = stock.score.data();
  const int32_t sGenre = t.SGenre, sRepPub = t.SRepPub, sQual = t.SQual, sTech = t.STech,
                sBugs = t.SBugs;
  const float sRating = static_cast<float>(t.SRating);
  // The buyer's side in locals, so that nothing the loop stores can change it.
  const float actionEdge = b.actionEdge, logicEdge = b.logicEdge, strategyEdge = b.strategyEdge;
  const float publisher = b.publisher, qualityEdge = b.quality, tech = b.tech;
  const float ratingWeight = b.ratingWeight;
  const int32_t priceCeiling = b.priceCeiling, pricePoints = b.pricePoints;
  uint64_t bugInput = b.firstBugInput;  // the next number's mixer input
  int32_t best = std::numeric_limits<int16_t>::min();
  for (size_t i = 0; i < n; ++i) {
    int32_t bugPoints = 0;
    if constexpr (kBugTest) {
      const auto bugDraw = static_cast<int32_t>(Random::MixTop24(bugInput));
      bugInput += Random::kStep;
      bugPoints = BugPoints(bugDraw, bugEdge[i], sBugs);
    }
    const int32_t points =
        GenrePoints(action[i], actionEdge, sGenre) + GenrePoints(logic[i], logicEdge, sGenre) +
        GenrePoints(strategy[i], strategyEdge, sGenre) +
        PublisherPoints(reputation[i], publisher, sRepPub) +
        PricePoints(price[i], priceCeiling, pricePoints) +
        QualityPoints(quality[i], qualityEdge, sQual) + TechPoints(techEdge[i], tech, sTech) +
        bugPoints + RatingPoints(ratingWeight, rating[i], sRating) + padding[i];
    const int32_t s = ScoreOf(points);
    score[i] = s;
    best = std::max(best, s);
  }
  return best;
}

// The position of the last game in stock with the score `best` (the latest of equal best
// games); there is one. The padding never has it.
KBX_ALWAYS_INLINE size_t LastWithScore(const Stock& stock, int32_t best) {
  const int32_t* __restrict score = stock.score.data();
  const auto n = static_cast<int32_t>(stock.padded() / kLoopStep * kLoopStep);
  int32_t last = 0;
  for (int32_t i = 0; i < n; ++i) last = score[i] == best ? i : last;
  return static_cast<size_t>(last);
}

// The game in stock this buyer buys: the position of the best-scoring game, the latest of
// equal best ones; m (the number in stock) when no game scores above 0.
template <bool kBugTest>
KBX_ALWAYS_INLINE size_t ChooseGame(Stock& stock, const Buyer& b, const Tuning& t) {
  const int32_t best = ScoreStockLoop<kBugTest>(stock, b, t);
  if (best <= 0) return stock.size();  // nothing pleases this buyer
  return LastWithScore(stock, best);
}

void SellCopy(GameState& state, Stock& stock, size_t pos) {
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

// A buyer's taste fractions (Random::RF of its numbers) made eight at a time from the mixer
// input of the first; the fractions past the taste are made and go unused.
constexpr int kTasteSteps = (kBuyerTasteDraws + 7) / 8;
KBX_ALWAYS_INLINE void MakeTasteFractions(uint64_t first, float* fractions) {
  using Numbers = uint64_t __attribute__((vector_size(64)));
  using Fractions = float __attribute__((vector_size(32)));
  Numbers z = {0, 1, 2, 3, 4, 5, 6, 7};
  z = first + z * Random::kStep;
  for (int step = 0; step < kTasteSteps; ++step) {
    Numbers x = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;  // Random::Mix, eight side by side
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    const Fractions f = __builtin_convertvector(x >> 40, Fractions) * 0x1.0p-24f;  // Random::ToRF
    __builtin_memcpy(fractions + 8 * step, &f, sizeof f);
    z += 8 * Random::kStep;
  }
}

// The week's buyers, one after another: each draws a taste (its numbers made at once), scores
// every game in stock and buys the best one.
KBX_ALWAYS_INLINE void SellToBuyers(GameState& state, Stock& stock, int buyers) {
  Random& rng = state.rng;
  const Tuning& t = state.tuning;
  for (int buyer = 1; buyer <= buyers; ++buyer) {
    float fractions[kTasteSteps * 8];
    MakeTasteFractions(rng.Input(rng.Drawn()), fractions);
    rng.Skip(kBuyerTasteDraws);
    const BuyerTaste taste = TasteOf(fractions, t);
    const size_t m = stock.size();
    if (m == 0) continue;  // everything sold out: the buyer draws a taste and goes
    const Buyer b = BuyerFor(taste, stock, t, rng.Input(rng.Drawn()));
    const size_t winner =
        t.SBugs != 0 ? ChooseGame<true>(stock, b, t) : ChooseGame<false>(stock, b, t);
    rng.Skip(m);                // the bug-test numbers the loop made
    if (winner == m) continue;  // nothing pleases this buyer
    SellCopy(state, stock, winner);
  }
}

using SellToBuyersFn = void (*)(GameState&, Stock&, int);

void SellToBuyersPortable(GameState& state, Stock& stock, int buyers) {
  SellToBuyers(state, stock, buyers);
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
                                                          int buyers) {
  SellToBuyers(state, stock, buyers);
}

__attribute__((target(KBX_AVX512_TARGET))) void SellToBuyersAvx512(GameState& state, Stock& stock,
                                                                   int buyers) {
  SellToBuyers(state, stock, buyers);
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

void Sales(GameState& state) {
  static const ScoringCode kBest = ScoringCodesHere().back();
  Sales(state, kBest);
}

void Sales(GameState& state, ScoringCode code) {
  const int16_t gameCount = state.GameCount();
  Stock stock;
  for (int16_t k = 1; k <= gameCount; ++k) {
    state.Games[k].WeekSales = 0;
    if (state.Games[k].Circulation > 0) stock.Add(state, k);
  }
  stock.Pad();
  const int16_t buyers = BuyerCount(state, static_cast<int>(stock.size()));
  SellToBuyersFor(code)(state, stock, buyers);
}

}  // namespace kbx
