#include "market/sales.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "core/budget.h"
#include "core/numbers.h"

namespace kbx {
namespace {

constexpr int32_t kScoreMin = std::numeric_limits<int16_t>::min();
constexpr int32_t kScoreMax = std::numeric_limits<int16_t>::max();

// The largest single-precision number strictly below `x`: a buyer's fraction t passes
// "x above t" exactly when t <= this edge, so the test stays in single precision.
float EdgeBelow(double x) {
  float edge = static_cast<float>(x);
  if (!(static_cast<double>(edge) < x)) edge = std::nextafter(edge, -INFINITY);
  return edge;
}

// The games that still have copies to sell, in index order, with everything a buyer looks at
// worked out once for the week: one array per test, so that scoring a buyer runs over plain
// contiguous numbers. A game that sells out leaves the list at once.
struct Stock {
  std::vector<int16_t> index;
  // Genre shares and their negatives: "share above t" is "-share below -t".
  std::vector<float> action, actionNeg, logic, logicNeg, strategy, strategyNeg;
  std::vector<float> reputation;  // of the game's publisher (reviews do not run during sales)
  std::vector<int32_t> price;
  std::vector<float> techEdge;  // EdgeBelow(Tech / MaxTech)
  std::vector<float> bugFactor;
  std::vector<float> rating;
  std::vector<int32_t> fixedPoints;    // SQual for quality class 1 and above: every buyer's
                                       // quality threshold lies in [0, 1)
  std::vector<int32_t> playerPart;     // the firm's part of one copy (player's games)
  std::vector<int32_t> publisherPart;  // the publisher's part of one copy
  // Working space of one buyer.
  std::vector<float> draw;
  std::vector<int32_t> score;

  size_t size() const { return index.size(); }

  void Add(const GameState& state, int16_t k) {
    const MarketGame& g = state.Games[k];
    const Tuning& t = state.tuning;
    index.push_back(k);
    action.push_back(g.Action);
    actionNeg.push_back(-g.Action);
    logic.push_back(g.Logic);
    logicNeg.push_back(-g.Logic);
    strategy.push_back(g.Strategy);
    strategyNeg.push_back(-g.Strategy);
    const bool knownPublisher = g.Publisher >= 1 && g.Publisher <= kPublisherCount;
    reputation.push_back(knownPublisher ? state.Publishers[g.Publisher].Reputation : 0.0f);
    price.push_back(g.Price);
    techEdge.push_back(EdgeBelow(static_cast<double>(g.Tech) / static_cast<double>(state.MaxTech)));
    bugFactor.push_back(g.BugFactor);
    rating.push_back(static_cast<float>(g.Rating));
    fixedPoints.push_back(g.Quality >= 1 ? t.SQual : 0);
    const double share = g.ProfitShare;
    playerPart.push_back(ToInt32(static_cast<double>(g.Price) * share));
    publisherPart.push_back(ToInt32(static_cast<double>(g.Price) * (1.0 - share)));
  }

  void Erase(size_t pos) {
    auto drop = [pos](auto& v) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(pos)); };
    drop(index);
    drop(action);
    drop(actionNeg);
    drop(logic);
    drop(logicNeg);
    drop(strategy);
    drop(strategyNeg);
    drop(reputation);
    drop(price);
    drop(techEdge);
    drop(bugFactor);
    drop(rating);
    drop(fixedPoints);
    drop(playerPart);
    drop(publisherPart);
    drop(draw);
    drop(score);
  }
};

// One buyer's taste, in the form the scoring loop uses.
struct Buyer {
  const float* action;  // the shares or their negatives, by the taste's direction
  const float* logic;
  const float* strategy;
  float actionEdge, logicEdge, strategyEdge;  // threshold, negated with the shares
  float publisher;
  int32_t priceLimit;   // a price passes when it is at most this
  int32_t pricePoints;  // SPrice, or 0 when no price can pass
  float tech;
  float ratingWeight;
};

// On x86-64 the scoring is built twice, plainly and for processors with AVX2, which score
// eight games a step; the processor picks its version when the program starts.
#if defined(__x86_64__) && defined(__GNUC__)
#define KBX_SCORE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KBX_SCORE_CLONES
#endif

// Scores every game in stock for one buyer into stock.score and returns the best score.
// stock.draw already holds this buyer's bug-test fractions, one per game in index order.
KBX_SCORE_CLONES int32_t ScoreStock(Stock& stock, const Buyer& b, const Tuning& t) {
  const size_t m = stock.size();
  const float* __restrict action = b.action;
  const float* __restrict logic = b.logic;
  const float* __restrict strategy = b.strategy;
  const float* __restrict reputation = stock.reputation.data();
  const int32_t* __restrict price = stock.price.data();
  const float* __restrict techEdge = stock.techEdge.data();
  const float* __restrict bugFactor = stock.bugFactor.data();
  const float* __restrict draw = stock.draw.data();
  const float* __restrict rating = stock.rating.data();
  const int32_t* __restrict fixedPoints = stock.fixedPoints.data();
  int32_t* __restrict score = stock.score.data();
  const int32_t sGenre = t.SGenre, sRepPub = t.SRepPub, sTech = t.STech, sBugs = t.SBugs;
  const float sRating = static_cast<float>(t.SRating);
  int32_t best = kScoreMin;
  for (size_t i = 0; i < m; ++i) {
    int32_t s = fixedPoints[i];
    s += action[i] < b.actionEdge ? sGenre : 0;
    s += logic[i] < b.logicEdge ? sGenre : 0;
    s += strategy[i] < b.strategyEdge ? sGenre : 0;
    s += reputation[i] > b.publisher ? sRepPub : 0;
    s += price[i] <= b.priceLimit ? b.pricePoints : 0;
    s += b.tech <= techEdge[i] ? sTech : 0;
    s += draw[i] > bugFactor[i] ? sBugs : 0;
    // Int(weight x Rating x SRating) in single precision; |x| < 2^31, so the cut is exact.
    const float x = b.ratingWeight * rating[i] * sRating;
    int32_t term = static_cast<int32_t>(x);
    term -= static_cast<float>(term) > x ? 1 : 0;
    s += term;
    s = std::min(std::max(s, kScoreMin), kScoreMax);  // a score is a 16-bit value
    score[i] = s;
    best = std::max(best, s);
  }
  return best;
}

// Draws the next buyer's taste, in the buyer's order of draws.
Buyer DrawBuyer(GameState& state, const Stock& stock) {
  Random& rng = state.rng;
  const Tuning& t = state.tuning;
  // A direction is Int(fraction x 2): 1 exactly when the fraction is at least one half.
  const bool actionUp = rng.RF() >= 0.5f;
  const bool logicUp = rng.RF() >= 0.5f;
  const bool strategyUp = rng.RF() >= 0.5f;
  const float actionT = rng.RF();
  const float logicT = rng.RF();
  const float strategyT = rng.RF();
  Buyer b;
  b.action = actionUp ? stock.actionNeg.data() : stock.action.data();
  b.logic = logicUp ? stock.logicNeg.data() : stock.logic.data();
  b.strategy = strategyUp ? stock.strategyNeg.data() : stock.strategy.data();
  b.actionEdge = actionUp ? -actionT : actionT;
  b.logicEdge = logicUp ? -logicT : logicT;
  b.strategyEdge = strategyUp ? -strategyT : strategyT;
  b.publisher = rng.RF();
  const int32_t spread = Clamp32(static_cast<int64_t>(t.MaxPrice) - t.MinPrice);
  const double limit = static_cast<double>(t.MinPrice) + static_cast<double>(spread) * rng.RF();
  // A whole price is below `limit` exactly when it is at most ceil(limit) - 1.
  b.pricePoints = t.SPrice;
  if (limit > std::numeric_limits<int32_t>::max()) {
    b.priceLimit = std::numeric_limits<int32_t>::max();
  } else if (limit <= std::numeric_limits<int32_t>::min()) {
    b.priceLimit = std::numeric_limits<int32_t>::min();
    b.pricePoints = 0;
  } else {
    b.priceLimit = static_cast<int32_t>(std::ceil(limit) - 1.0);
  }
  rng.RF();  // the quality threshold: every quality class of 1 or more passes it
  b.tech = rng.RF();
  b.ratingWeight = rng.RF();
  return b;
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

void Sales(GameState& state) {
  const int16_t gameCount = state.GameCount();
  Stock stock;
  for (int16_t k = 1; k <= gameCount; ++k) {
    state.Games[k].WeekSales = 0;
    if (state.Games[k].Circulation > 0) stock.Add(state, k);
  }
  stock.draw.resize(stock.size());
  stock.score.resize(stock.size());
  const int16_t buyers = BuyerCount(state, static_cast<int>(stock.size()));

  for (int buyer = 1; buyer <= buyers; ++buyer) {
    const Buyer b = DrawBuyer(state, stock);
    const size_t m = stock.size();
    for (size_t i = 0; i < m; ++i) stock.draw[i] = state.rng.RF();
    const int32_t best = ScoreStock(stock, b, state.tuning);
    if (m == 0 || best <= 0) continue;  // nothing pleases this buyer
    size_t winner = m - 1;              // equal best scores: the latest game wins
    while (stock.score[winner] != best) --winner;
    SellCopy(state, stock, winner);
  }
}

}  // namespace kbx
