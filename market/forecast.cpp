#include "market/forecast.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/numbers.h"
#include "market/buyer_tests.h"
#include "market/sales.h"

namespace kbx {

namespace {

// A game in stock when the week starts, with its running totals over the week's buyers who
// find it in stock.
struct Entry {
  int16_t game = 0;
  BuyerView view;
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

// Each test's weight, in the order of BuyerTest.
using TestWeights = std::array<int32_t, kBuyerTestCount>;
TestWeights WeightsOf(const Tuning& t) {
  return {t.SGenre, t.SGenre, t.SGenre, t.SRepPub, t.SPrice, t.SQual, t.STech, t.SBugs, t.SRating};
}

ForecastGame Summary(const GameState& state, const Entry& e, const TestWeights& weights) {
  ForecastGame f;
  f.game = e.game;
  f.name = state.Games[e.game].Name;
  f.copies = e.copies;
  f.circulation = state.Games[e.game].Circulation;
  f.buyersSeen = e.seen;
  for (int t = 0; t < kBuyerTestCount; ++t) f.counts[t] = weights[t] != 0;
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

}  // namespace

namespace {

// The week's buyers again, on a copy of the generator, for the games whose every test the
// forecast shows: each buyer's taste and its bug-test number for each of them, drawn where
// Sales draws them, and each test counted as it passes or fails. `choices` (WeekChoices)
// tells which game each buyer bought, and so when a game sold out and left the stock.
void CountTests(const GameState& state, const std::vector<int16_t>& choices,
                const std::vector<Entry>& stock, std::vector<Entry*>& shown) {
  const Tuning& t = state.tuning;
  const TestWeights weights = WeightsOf(t);
  bool anyZeroWeight = false;
  for (int test = 0; test < kTestRating; ++test) anyZeroWeight |= weights[test] == 0;

  // Each shown game's place among the games in stock (the buyer's bug-test number for it
  // follows the taste by that many numbers) and whether it is still there.
  std::vector<int32_t> place(shown.size());
  for (size_t i = 0; i < shown.size(); ++i)
    place[i] = static_cast<int32_t>(shown[i] - stock.data());
  std::vector<bool> there(shown.size(), true);
  std::vector<int32_t> left(static_cast<size_t>(state.GameCount()) + 1);
  for (int16_t k = 1; k <= state.GameCount(); ++k) left[k] = state.Games[k].Circulation;

  // The weights again with 1 for every all-or-nothing test, to ask a test of weight 0 whether
  // it passes.
  const WeightLanes<float, int32_t> unitWeights = {1, 1, 1, 1, 1, static_cast<float>(t.SRating)};
  const WeightLanes<float, int32_t> testWeights = WeightLanesOf<float, int32_t>(t);

  Random rng = state.rng;
  auto m = static_cast<int32_t>(stock.size());
  int sinceFlush = 0;
  for (size_t buyer = 0; buyer < choices.size() && m > 0; ++buyer) {
    const uint64_t tasteAt = rng.Drawn();
    const BuyerTaste taste = DrawBuyerTaste(rng, t);
    const TasteLanes<float, int32_t> tasteLanes = TasteLanesOf(taste, t);
    TasteLanes<float, int32_t> unitTaste = tasteLanes;
    unitTaste.priceWeight = PriceWeight(CeilingOf(taste.priceLimit), 1);
    for (size_t i = 0; i < shown.size(); ++i) {
      if (!there[i]) continue;
      Entry& e = *shown[i];
      const GameLanes<float, int32_t> game = GameLanesOf(e.view, taste);
      const int32_t bugDraw = BugDrawOf<int32_t>(
          rng.Input(tasteAt + kBuyerTasteDraws + static_cast<uint64_t>(place[i])));
      int32_t points[kBuyerTestCount] = {};
      ForEachTest<true, false>(tasteLanes, game, testWeights, bugDraw,
                               [&points](int test, int32_t p) { points[test] = p; });
      int32_t sum = 0;
      for (int32_t p : points) sum += p;
      // A test passes when it gives points; a test of weight 0 is asked again with weight 1.
      // The eight all-or-nothing tests are counted in one step, a byte for each.
      uint32_t passed = 0;
      for (int test = 0; test < kTestRating; ++test)
        passed |= static_cast<uint32_t>(points[test] != 0) << test;
      if (anyZeroWeight) {
        ForEachTest<true, false>(unitTaste, game, unitWeights, bugDraw,
                                 [&passed, &weights](int test, int32_t p) {
                                   if (test < kTestRating && weights[test] == 0)
                                     passed |= static_cast<uint32_t>(p != 0) << test;
                                 });
      }
      e.lanes += kSpread[passed];
      e.passes[kTestRating] += points[kTestRating] > 0;
      e.points[kTestRating] += points[kTestRating];
      e.scoreSum += ScoreOf(sum);
      ++e.seen;
    }
    if (++sinceFlush == 255) {  // a byte holds 255 passes
      for (Entry* e : shown) e->Flush();
      sinceFlush = 0;
    }
    rng.Skip(static_cast<uint64_t>(m));  // the bug-test numbers of every game in stock
    const int16_t sold = choices[buyer];
    if (sold == 0 || --left[sold] > 0) continue;
    // The game sold out: it leaves the stock, and the games after it move up a place.
    --m;
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i]->game == sold) there[i] = false;
      if (shown[i]->game > sold) --place[i];
    }
  }
  for (Entry* e : shown) e->Flush();
}

}  // namespace

SalesForecast ForecastSales(const GameState& state) {
  SalesForecast forecast;
  forecast.week = NextWeek(state.curDate);
  const TestWeights weights = WeightsOf(state.tuning);
  forecast.buyers = SalesBuyerCount(state);

  // The week's buyers with the same loop as the week's sales, on a copy of the game: what
  // each buyer buys.
  std::vector<Entry> stock;  // in index order, as the buyers walk the market
  for (int16_t k = 1; k <= state.GameCount(); ++k) {
    const MarketGame& g = state.Games[k];
    if (g.Circulation <= 0) continue;
    Entry e;
    e.game = k;
    e.view = ViewOf(state, g);
    stock.push_back(e);
  }
  forecast.gamesInStock = static_cast<int32_t>(stock.size());
  const std::vector<int16_t> choices = stock.empty() ? std::vector<int16_t>() : WeekChoices(state);
  std::vector<int32_t> copies(static_cast<size_t>(state.GameCount()) + 1);
  for (int16_t game : choices) ++copies[game];

  // Every test is counted for the firm's games and for the rivals that sell most, among
  // which the leader is found.
  int32_t mostByRival = -1;
  for (Entry& e : stock) {
    e.copies = copies[e.game];
    if (state.Games[e.game].Developer != 0) mostByRival = std::max(mostByRival, e.copies);
  }
  std::vector<Entry*> shown;
  for (Entry& e : stock)
    if (state.Games[e.game].Developer == 0 || e.copies == mostByRival) shown.push_back(&e);
  CountTests(state, choices, stock, shown);

  const Entry* leader = nullptr;
  for (const Entry* e : shown) {
    if (state.Games[e->game].Developer == 0) {
      forecast.own.push_back(Summary(state, *e, weights));
      continue;
    }
    // The leading rival sells most; among equals the better average score, then the newest.
    if (leader == nullptr ||
        e->scoreSum * std::max(leader->seen, 1) >= leader->scoreSum * std::max(e->seen, 1))
      leader = e;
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

}  // namespace kbx
