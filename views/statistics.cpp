/*
 * Turns the firm's week-by-week history into the statistics window's data, placing each week on a
 * time axis of 48 weeks a year. BuildStatistics walks the history oldest first, using the current
 * week's up-to-date row in place of the last stored one. For each week it adds points for cash,
 * costs and market counts, adds a month total at each month's end, and adds one point per own
 * game.
 */
#include "views/statistics.h"

#include <cmath>
#include <unordered_map>

#include "core/calendar.h"
#include "core/history.h"
#include "core/numbers.h"

namespace kbx {

// Four weeks to a month: the first week of July, 1983 gives 1983 + 24/48 = 1983.5.
double ChartX(const CurDate& date) {
  return static_cast<double>(date.Year) +
         static_cast<double>((date.Month - 1) * 4 + (date.Week - 1)) / 48.0;
}

// Inverse of ChartX, rounded to the nearest week: 1983.5 gives 95184 weeks, year 1983, week 24 of
// the year, which is month 7, week 1.
CurDate ChartDate(double x) {
  const int64_t weeks = static_cast<int64_t>(std::llround(x * 48.0));
  // Floor division, so a negative week count falls into the year below rather than toward zero.
  const int64_t year = weeks >= 0 ? weeks / 48 : (weeks - 47) / 48;
  const int64_t inYear = weeks - year * 48;
  CurDate date;
  date.Year = Clamp16(year);
  date.Month = static_cast<int16_t>(inYear / 4 + 1);
  date.Week = static_cast<int16_t>(inYear % 4 + 1);
  return date;
}

Statistics BuildStatistics(const GameState& state) {
  Statistics stats;
  const History& history = state.session.history;
  if (history.unknownUntil)
    stats.unknownNote = "This game was loaded without its history: the weeks up to " +
                        DateText(*history.unknownUntil) + " are not known.";
  const std::optional<HistoryWeek> current = CurrentWeekRow(state);
  const size_t count = history.weeks.size();
  stats.cash.reserve(count);
  stats.runningCosts.reserve(count);
  stats.weeklyCosts.reserve(count);
  stats.gamesOnMarket.reserve(count);
  stats.gamesInStock.reserve(count);
  std::unordered_map<int16_t, size_t> lineOf;  // game index -> its line in stats.games
  for (size_t w = 0; w < count; ++w) {
    // The last stored row is swapped for the current week's row when one exists.
    const HistoryWeek& week = (current && w + 1 == count) ? *current : history.weeks[w];
    const double x = ChartX(week.date);
    stats.cash.push_back({x, static_cast<double>(week.cash)});
    stats.runningCosts.push_back({x, -static_cast<double>(week.budget.OtherLosses.Week)});
    stats.weeklyCosts.push_back({x, -(static_cast<double>(week.budget.OtherLosses.Week) +
                                      static_cast<double>(week.budget.Wages.Week))});
    stats.gamesOnMarket.push_back({x, static_cast<double>(week.gamesOnMarket)});
    stats.gamesInStock.push_back({x, static_cast<double>(week.gamesInStock)});

    // A month's money is its month totals as they stood at its last week.
    const bool lastOfMonth = week.date.Week == 4 || w + 1 == count;
    if (lastOfMonth) {
      const BudgetTable& b = week.budget;
      stats.months.push_back({CurDate{week.date.Month, week.date.Year, 1}, b.SalesIncome.Month,
                              b.Advances.Month, b.Wages.Month, b.OtherLosses.Month,
                              b.ProjectDeveloping.Month});
    }

    for (const HistoryGame& own : history.GamesOf(week)) {
      // The first sighting of a game fixes its line, so lines keep the order in which games first
      // appear.
      auto [it, added] = lineOf.try_emplace(own.game, stats.games.size());
      if (added) {
        GameSalesLine line;
        line.game = own.game;
        if (own.game >= 1 && own.game <= state.GameCount()) line.name = state.Games[own.game].Name;
        stats.games.push_back(std::move(line));
      }
      GameSalesLine& line = stats.games[it->second];
      // A sold-out game's line ends with the week of its last copy.
      if (!line.points.empty() && own.circulation <= 0 && own.weekSales == 0) continue;
      line.points.push_back({x, static_cast<double>(own.weekSales)});
    }
  }

  const double hofYear = state.session.content.Current().hofYear;
  // The year must fit int16_t, and the marker is shown only when that year's start lies within the
  // charted weeks.
  if (hofYear >= 1 && hofYear <= 32767 && !stats.cash.empty()) {
    stats.hallOfFameYear = static_cast<int16_t>(Int(hofYear));
    const double x = static_cast<double>(stats.hallOfFameYear);
    if (x >= stats.cash.front().x && x <= stats.cash.back().x) stats.hallOfFame = x;
  }
  return stats;
}

}  // namespace kbx
