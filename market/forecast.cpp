#include "market/forecast.h"

#include <algorithm>
#include <cmath>

#include "core/history.h"
#include "core/numbers.h"
#include "market/buyer_tests.h"
#include "market/sales.h"

namespace kbx {

namespace {

constexpr std::string_view kTestNames[kBuyerTestCount] = {
    "genre (action)", "genre (logic)", "genre (strategy)", "publisher's reputation",
    "price",          "quality",       "technology",       "bugs",
    "review rating"};

// A game in stock during the forecast, with its running totals over the week's buyers.
struct Entry {
  int16_t game = 0;
  BuyerView view;
  int32_t circulation = 0;
  int32_t copies = 0;
  int32_t seen = 0;
  int64_t scoreSum = 0;
  std::array<int32_t, kBuyerTestCount> passes{};
  std::array<int64_t, kBuyerTestCount> points{};
  // Passes of the eight all-or-nothing tests not yet in `passes`, one byte a test.
  uint64_t lanes = 0;

  void Flush() {
    for (int t = 0; t < kTestRating; ++t)
      passes[t] += static_cast<int32_t>((lanes >> (8 * t)) & 0xFF);
    lanes = 0;
  }
};

// Eight pass flags spread over the eight bytes of a word: bit t becomes byte t.
constexpr std::array<uint64_t, 256> SpreadTable() {
  std::array<uint64_t, 256> table{};
  for (uint32_t m = 0; m < 256; ++m)
    for (int t = 0; t < 8; ++t)
      if (m & (1u << t)) table[m] |= uint64_t{1} << (8 * t);
  return table;
}
constexpr std::array<uint64_t, 256> kSpread = SpreadTable();

ForecastGame Summary(const GameState& state, const Entry& e, const int32_t* weights) {
  ForecastGame f;
  f.game = e.game;
  f.name = state.Games[e.game].Name;
  f.copies = e.copies;
  f.circulation = state.Games[e.game].Circulation;
  f.buyersSeen = e.seen;
  if (e.seen > 0) {
    const double n = e.seen;
    for (int t = 0; t < kBuyerTestCount; ++t) {
      f.passes[t] = e.passes[t] / n;
      const double sum = t == kTestRating ? static_cast<double>(e.points[t])
                                          : static_cast<double>(e.passes[t]) * weights[t];
      f.points[t] = sum / n;
    }
    f.score = static_cast<double>(e.scoreSum) / n;
  }
  return f;
}

std::string Percent(double share) {
  return std::to_string(static_cast<int>(std::lround(share * 100.0))) + "%";
}

std::string Points(double points) { return DecimalText(points, 1); }

}  // namespace

std::string_view BuyerTestName(int test) {
  return test >= 0 && test < kBuyerTestCount ? kTestNames[test] : std::string_view();
}

SalesForecast ForecastSales(const GameState& state) {
  SalesForecast forecast;
  forecast.week = NextWeek(state.curDate);
  const Tuning& t = state.tuning;
  const int32_t weights[kBuyerTestCount] = {t.SGenre, t.SGenre, t.SGenre, t.SRepPub, t.SPrice,
                                            t.SQual,  t.STech,  t.SBugs,  t.SRating};
  bool anyZeroWeight = false;
  for (int test = 0; test < kTestRating; ++test) anyZeroWeight |= weights[test] == 0;

  std::vector<Entry> stock;  // in index order, as the buyers walk the market
  for (int16_t k = 1; k <= state.GameCount(); ++k) {
    const MarketGame& g = state.Games[k];
    if (g.Circulation <= 0) continue;
    Entry e;
    e.game = k;
    e.view = ViewOf(state, g);
    e.circulation = g.Circulation;
    stock.push_back(e);
  }
  std::vector<Entry> soldOut;
  forecast.gamesInStock = static_cast<int32_t>(stock.size());
  forecast.buyers = SalesBuyerCount(state);

  // The week's buyers, on a copy of the generator: the same draws in the same order as Sales,
  // and each game scored by the same buyer tests, as Sales' loop calls them.
  Random rng = state.rng;
  std::vector<int32_t> score(stock.size());
  const float sRating = static_cast<float>(t.SRating);
  int sinceFlush = 0;
  for (int buyer = 0; buyer < forecast.buyers && !stock.empty(); ++buyer) {
    const BuyerTaste taste = DrawBuyerTaste(rng, t);
    const float actionEdge = SignedShare(taste.action, taste.actionUp);
    const float logicEdge = SignedShare(taste.logic, taste.logicUp);
    const float strategyEdge = SignedShare(taste.strategy, taste.strategyUp);
    const PriceCeiling ceiling = CeilingOf(taste.priceLimit);
    const int32_t sPrice = ceiling.any ? t.SPrice : 0;
    int32_t best = std::numeric_limits<int16_t>::min();
    for (size_t i = 0; i < stock.size(); ++i) {
      Entry& e = stock[i];
      const BuyerView& v = e.view;
      const uint64_t bugNumber = rng.Next();
      const int32_t bugDraw = BugDraw(bugNumber);
      const float action = SignedShare(v.action, taste.actionUp);
      const float logic = SignedShare(v.logic, taste.logicUp);
      const float strategy = SignedShare(v.strategy, taste.strategyUp);
      const int32_t points[kBuyerTestCount] = {
          GenrePoints(action, actionEdge, t.SGenre),
          GenrePoints(logic, logicEdge, t.SGenre),
          GenrePoints(strategy, strategyEdge, t.SGenre),
          PublisherPoints(v.reputation, taste.publisher, t.SRepPub),
          PricePoints(v.price, ceiling.price, sPrice),
          QualityPoints(v.quality, taste.quality, t.SQual),
          TechPoints(v.techEdge, taste.tech, t.STech),
          BugPoints(bugDraw, v.bugEdge, t.SBugs),
          RatingPoints(taste.ratingWeight, v.rating, sRating)};
      int32_t sum = 0;
      for (int32_t p : points) sum += p;
      score[i] = ScoreOf(sum);
      best = std::max(best, score[i]);
      // A test passes when it gives points; a test of weight 0 is asked again with weight 1.
      // The eight all-or-nothing tests are counted in one step, a byte for each.
      uint32_t passed = 0;
      for (int test = 0; test < kTestRating; ++test)
        passed |= static_cast<uint32_t>(points[test] != 0) << test;
      if (anyZeroWeight) {
        const int32_t unit[kTestRating] = {GenrePoints(action, actionEdge, 1),
                                           GenrePoints(logic, logicEdge, 1),
                                           GenrePoints(strategy, strategyEdge, 1),
                                           PublisherPoints(v.reputation, taste.publisher, 1),
                                           PricePoints(v.price, ceiling.price, ceiling.any ? 1 : 0),
                                           QualityPoints(v.quality, taste.quality, 1),
                                           TechPoints(v.techEdge, taste.tech, 1),
                                           BugPoints(bugDraw, v.bugEdge, 1)};
        for (int test = 0; test < kTestRating; ++test)
          if (weights[test] == 0) passed |= static_cast<uint32_t>(unit[test] != 0) << test;
      }
      e.lanes += kSpread[passed];
      e.passes[kTestRating] += points[kTestRating] > 0;
      e.points[kTestRating] += points[kTestRating];
      e.scoreSum += score[i];
      ++e.seen;
    }
    if (++sinceFlush == 255) {  // a byte holds 255 passes
      for (Entry& e : stock) e.Flush();
      sinceFlush = 0;
    }
    if (best <= 0) continue;  // nothing pleases this buyer
    size_t winner = stock.size() - 1;
    while (score[winner] != best) --winner;  // equal best scores: the latest game
    Entry& sold = stock[winner];
    ++sold.copies;
    if (--sold.circulation <= 0) {
      sold.Flush();
      soldOut.push_back(sold);
      stock.erase(stock.begin() + static_cast<std::ptrdiff_t>(winner));
      score.erase(score.begin() + static_cast<std::ptrdiff_t>(winner));
    }
  }

  for (Entry& e : stock) e.Flush();
  std::vector<Entry> all = std::move(stock);
  all.insert(all.end(), soldOut.begin(), soldOut.end());
  std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.game < b.game; });
  const Entry* leader = nullptr;
  for (const Entry& e : all) {
    if (state.Games[e.game].Developer == 0) {
      forecast.own.push_back(Summary(state, e, weights));
      continue;
    }
    // The leading rival sells most; among equals the better average score, then the newest.
    if (leader == nullptr || e.copies > leader->copies ||
        (e.copies == leader->copies &&
         e.scoreSum * std::max(leader->seen, 1) >= leader->scoreSum * std::max(e.seen, 1)))
      leader = &e;
  }
  if (leader != nullptr) forecast.leader = Summary(state, *leader, weights);

  if (forecast.gamesInStock == 0)
    forecast.note = "No game is in stock, so no buyer comes this week.";
  else if (forecast.buyers == 0)
    forecast.note = "No buyer comes this week.";
  else if (forecast.own.empty())
    forecast.note = "None of your games is in stock: there is nothing of yours to sell this week.";
  return forecast;
}

std::string ForecastTestLine(const ForecastGame& game, const ForecastGame* leader, int test) {
  std::string line =
      std::string(BuyerTestName(test)) + ": passes " + Percent(game.passes[test]) + " of buyers";
  if (leader != nullptr) line += ", the leader " + Percent(leader->passes[test]);
  line += "; " + Points(game.points[test]) + " points";
  if (leader != nullptr) line += ", the leader " + Points(leader->points[test]);
  return line;
}

}  // namespace kbx
