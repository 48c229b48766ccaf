#include "views/sales_chart.h"

#include <gtest/gtest.h>

#include <string>

namespace kbx {
namespace {

// 200 games, game i selling i copies a week for three weeks from week i on; the cash line has
// every week.
Statistics ManyGames(int count) {
  Statistics stats;
  for (int w = 0; w < count + 10; ++w) stats.cash.push_back({1980 + w / 48.0, 0});
  for (int i = 1; i <= count; ++i) {
    GameSalesLine line;
    line.game = static_cast<int16_t>(i);
    line.name = "Game " + std::to_string(i);
    for (int w = i; w < i + 3; ++w) line.points.push_back({stats.cash[w].x, double(i)});
    stats.games.push_back(line);
  }
  return stats;
}

TEST(SalesChart, ABigCareerShowsItsBestSellersByNameAndSumsTheRest) {
  const Statistics stats = ManyGames(200);
  const SalesChartLines lines = SalesChartOf(stats);
  ASSERT_EQ(lines.named.size(), 8u);
  EXPECT_EQ(lines.named[0].name, "Game 200");
  EXPECT_EQ(lines.named[7].name, "Game 193");
  ASSERT_TRUE(lines.others);
  EXPECT_EQ(lines.others->name, "other games");
  // Week 5 (x of cash[5]): games 3, 4 and 5 sell 3 + 4 + 5; every week from the first on.
  ASSERT_EQ(lines.others->points.size(), stats.cash.size() - 1);
  EXPECT_DOUBLE_EQ(lines.others->points[4].y, 12);
  EXPECT_DOUBLE_EQ(lines.others->points[0].y, 1);
  // Every copy is in one line or the other.
  double all = 0, shown = 0;
  for (const GameSalesLine& g : stats.games)
    for (const ChartPoint& p : g.points) all += p.y;
  for (const GameSalesLine& g : lines.named)
    for (const ChartPoint& p : g.points) shown += p.y;
  for (const ChartPoint& p : lines.others->points) shown += p.y;
  EXPECT_DOUBLE_EQ(shown, all);
}

TEST(SalesChart, AFewGamesAreAllNamedInOrderOfRelease) {
  const SalesChartLines lines = SalesChartOf(ManyGames(10));
  ASSERT_EQ(lines.named.size(), 10u);
  EXPECT_EQ(lines.named[0].name, "Game 1");
  EXPECT_FALSE(lines.others);
}

TEST(SalesChart, AmountTicksEndOnRoundSteps) {
  const struct {
    double low, high;
    std::vector<double> ticks;
  } cases[] = {
      {0, 1, {0, 1}},
      {0, 7, {0, 1, 2, 3, 4, 5, 6, 7}},
      {0, 9.5, {0, 2, 4, 6, 8, 10}},
      {0, 104000000, {0, 20e6, 40e6, 60e6, 80e6, 100e6, 120e6}},
      {-35000, 52000, {-40000, -20000, 0, 20000, 40000, 60000}},
  };
  for (const auto& c : cases) EXPECT_EQ(AmountTicks(c.low, c.high), c.ticks) << c.high;
  EXPECT_EQ(AmountTicks(5, 5).size(), 2u);  // an empty range still has a step
}

}  // namespace
}  // namespace kbx
