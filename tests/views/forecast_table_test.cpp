/*
 * Tests the sales forecast table on a large market: ForecastSales lists the firm's games,
 * OrderForecastGames returns indices into that list sorted by copies, by name or by release, and
 * DefaultForecastGame picks the first index of the copies order. The last test checks the text
 * ForecastScoreText gives for a game's score, both with and without a leader to compare against.
 * Ties in every order put the higher game number first.
 */
#include "views/forecast_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "bench/bench_market.h"

namespace kbx {
namespace {

// The cast to unsigned char keeps std::tolower defined for bytes above 127; the name order is
// checked against these lowered names.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Late in a career: 400 games on the market, 300 in stock, two of every three the firm's.
TEST(ForecastTable, ManyGamesAreListedBestSellerFirstAndInEveryOrderAskedFor) {
  GameState state = bench::BenchMarket(400, 300);
  for (int16_t k = 1; k <= state.GameCount(); ++k) {
    MarketGame& g = state.Games[k];
    // Every third game goes to a developer from 1 to 10 and the rest to developer 0. The names
    // alternate "game" and "Game" over 50 numbers, so the name order meets both case-only
    // differences and exact duplicates.
    g.Developer = k % 3 == 0 ? static_cast<int16_t>(1 + k % 10) : 0;
    g.Name = (k % 2 == 0 ? "game " : "Game ") + std::to_string(1000 - k % 50);
  }
  const SalesForecast forecast = ForecastSales(state);
  ASSERT_GE(forecast.own.size(), 150u);
  const std::vector<ForecastGame>& own = forecast.own;
  const auto best = std::max_element(own.begin(), own.end(),
                                     [](auto& a, auto& b) { return a.copies < b.copies; });
  ASSERT_GT(best->copies, 0);
  // Some games sell and at least one sells nothing, so the copies order is tested across both.
  ASSERT_TRUE(std::any_of(own.begin(), own.end(), [](auto& g) { return g.copies == 0; }));

  const std::vector<size_t> byCopies = OrderForecastGames(forecast, ForecastOrder::kCopies);
  ASSERT_EQ(byCopies.size(), own.size());
  for (size_t i = 1; i < byCopies.size(); ++i) {
    const ForecastGame& a = own[byCopies[i - 1]];
    const ForecastGame& b = own[byCopies[i]];
    // Copies descend, and equal copies put the higher game number first.
    ASSERT_TRUE(a.copies > b.copies || (a.copies == b.copies && a.game > b.game)) << i;
  }
  // The best seller is selected; of equal best sellers the newest.
  ASSERT_TRUE(DefaultForecastGame(forecast));
  EXPECT_EQ(*DefaultForecastGame(forecast), byCopies.front());
  EXPECT_EQ(own[byCopies.front()].copies, best->copies);

  const std::vector<size_t> byName = OrderForecastGames(forecast, ForecastOrder::kName);
  for (size_t i = 1; i < byName.size(); ++i) {
    const ForecastGame& a = own[byName[i - 1]];
    const ForecastGame& b = own[byName[i]];
    // Names ascend without regard to case; equal names put the higher game number first.
    ASSERT_TRUE(Lower(a.name) < Lower(b.name) ||
                (Lower(a.name) == Lower(b.name) && a.game > b.game))
        << a.name << " before " << b.name;
  }
  const std::vector<size_t> byRelease = OrderForecastGames(forecast, ForecastOrder::kRelease);
  for (size_t i = 1; i < byRelease.size(); ++i)
    ASSERT_GT(own[byRelease[i - 1]].game, own[byRelease[i]].game);
}

TEST(ForecastTable, NothingInStockSelectsNothing) {
  // An empty forecast has no best seller, so nothing is selected.
  EXPECT_FALSE(DefaultForecastGame(SalesForecast{}));
}

TEST(ForecastTable, AGameThatSellsNothingSaysWhy) {
  ForecastGame leader;
  leader.score = 19.4;
  leader.copies = 300;
  leader.buyersSeen = 100;
  auto game = [](int32_t copies, double score) {
    ForecastGame g;
    g.copies = copies;
    g.score = score;
    g.buyersSeen = 100;
    return g;
  };
  // Each case gives a game, whether the leader is passed, and a fragment the text must contain.
  const struct {
    ForecastGame game;
    bool withLeader;
    const char* text;
  } cases[] = {
      {game(12, 17.26), true, "average score: 17.3, the leader 19.4"},
      {game(0, 19.4), true, "buys the newest of them"},
      {game(0, 19.36), true, "buys the newest of them"},  // reads 19.4 too
      {game(0, 12.0), true,
       "every buyer likes another game better (average score 12.0, the "
       "leader 19.4)"},
      {game(0, 12.0), false, "every buyer likes another of your games at least as well"},
  };
  for (const auto& c : cases) {
    // A null leader selects the wording that compares only with the firm's other games.
    const std::string text = ForecastScoreText(c.game, c.withLeader ? &leader : nullptr);
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
    if (c.game.copies == 0) {
      // Checking rfind at position 0 makes sure every zero-copy text starts with this sentence.
      EXPECT_EQ(text.rfind("It would sell nothing this week: ", 0), 0u) << text;
    }
  }
}

}  // namespace
}  // namespace kbx
