// What the statistics window draws, from a small hand-made history.
#include "views/statistics.h"

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "tests/support/builders.h"

namespace kbx {
namespace {

// Eight weeks from week 2 of November 1983: the month totals grow week by week, a game of the
// firm sells out in the fourth week of December.
GameState SmallHistory(double hofYear) {
  GameState s;
  Content content;
  content.hofYear = hofYear;
  test::UseContent(s, content);
  s.Games.push_back(MarketGame{});
  s.Games[1].Name = "Ours";
  CurDate date{11, 1983, 1};
  for (int w = 0; w < 8; ++w) {
    date = NextWeek(date);
    HistoryWeek week;
    week.date = date;
    week.cash = 1000 * (w + 1);
    week.budget.OtherLosses = {-50 - w, -200 - w, -900};
    week.budget.Wages = {-300, -1200, -4000};
    week.budget.SalesIncome = {10, 100 * date.Week, 5000};
    week.gamesOnMarket = 1;
    week.gamesInStock = w < 6 ? 1 : 0;
    week.firstGame = static_cast<uint32_t>(s.session.history.games.size());
    week.ownGames = 1;
    s.session.history.games.push_back({1, w < 6 ? 7 : 0, w < 5 ? 10 - w : 0, 70 * (w + 1)});
    s.session.history.weeks.push_back(week);
  }
  s.curDate = date;
  s.CurCash = 12345;  // the player spent since the last turn
  s.Budget = s.session.history.weeks.back().budget;
  s.Budget.SalesIncome.Month = 999;
  return s;
}

TEST(Statistics, MonthsTakeTheirTotalsAtTheirLastWeek) {
  const GameState s = SmallHistory(1984);
  const Statistics stats = BuildStatistics(s);
  ASSERT_EQ(stats.cash.size(), 8u);
  EXPECT_DOUBLE_EQ(stats.cash.front().x, 1983 + (10 * 4 + 1) / 48.0);
  EXPECT_EQ(stats.cash.back().y, 12345) << "the current week stands as it is now";
  EXPECT_EQ(stats.runningCosts[2].y, 52);
  EXPECT_EQ(stats.weeklyCosts[2].y, 352) << "wages and running costs";
  // November, December, and January so far.
  ASSERT_EQ(stats.months.size(), 3u);
  EXPECT_EQ(stats.months[0].month.Month, 11);
  EXPECT_EQ(stats.months[0].sales, 400);
  EXPECT_EQ(stats.months[0].runningCosts, -202);
  EXPECT_EQ(stats.months[1].month.Month, 12);
  EXPECT_EQ(stats.months[2].month.Year, 1984);
  EXPECT_EQ(stats.months[2].sales, 999) << "the month so far, with today's bookings";
  // The game's line ends with the week it sold out.
  ASSERT_EQ(stats.games.size(), 1u);
  EXPECT_EQ(stats.games[0].name, "Ours");
  EXPECT_EQ(stats.games[0].points.size(), 6u);
  EXPECT_EQ(stats.gamesInStock.back().y, 0);
  // The Hall of Fame year begins inside the chart.
  ASSERT_TRUE(stats.hallOfFame);
  EXPECT_DOUBLE_EQ(*stats.hallOfFame, 1984.0);
  EXPECT_TRUE(stats.unknownNote.empty());
}

TEST(Statistics, AHallOfFameOutsideTheChartIsNotMarked) {
  for (const double year : {2000.0, 1983.0, 0.0, 1e9}) {
    SCOPED_TRACE(year);
    EXPECT_FALSE(BuildStatistics(SmallHistory(year)).hallOfFame);
  }
}

TEST(Statistics, ChartTimesTurnBackIntoTheirWeeks) {
  for (const CurDate date : {CurDate{1, 1980, 1}, CurDate{12, 1999, 4}, CurDate{7, 1983, 3}}) {
    EXPECT_TRUE(SameDate(ChartDate(ChartX(date)), date));
    EXPECT_TRUE(SameDate(ChartDate(ChartX(date) + 0.009), date)) << "the nearest week";
  }
}

}  // namespace
}  // namespace kbx
