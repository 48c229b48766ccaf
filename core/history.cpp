#include "core/history.h"

namespace kbx {

CurDate NextWeek(const CurDate& date) {
  CurDate next = date;
  if (++next.Week > 4) {
    next.Week = 1;
    if (++next.Month > 12) {
      next.Month = 1;
      ++next.Year;
    }
  }
  return next;
}

int64_t WeekNumber(const CurDate& date) {
  return int64_t{date.Year} * 48 + (int64_t{date.Month} - 1) * 4 + (int64_t{date.Week} - 1);
}

bool SameDate(const CurDate& a, const CurDate& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Week == b.Week;
}

void RecordWeek(GameState& state) {
  History& history = state.history;
  HistoryWeek week;
  week.date = state.curDate;
  week.cash = state.CurCash;
  week.budget = state.Budget;
  week.gamesOnMarket = state.GameCount();
  week.firstGame = static_cast<uint32_t>(history.games.size());
  for (int16_t k = 1; k <= state.GameCount(); ++k) {
    const MarketGame& game = state.Games[k];
    if (game.Circulation > 0) ++week.gamesInStock;
    if (game.Developer != 0) continue;
    history.games.push_back({k, game.WeekSales, game.Circulation, game.Takings});
    ++week.ownGames;
  }
  history.weeks.push_back(week);
}

void CloseWeek(GameState& state) {
  History& history = state.history;
  if (history.weeks.empty() || !SameDate(history.weeks.back().date, state.curDate)) return;
  history.weeks.back().cash = state.CurCash;
  history.weeks.back().budget = state.Budget;
}

std::optional<HistoryWeek> CurrentWeekRow(const GameState& state) {
  const History& history = state.history;
  if (history.weeks.empty() || !SameDate(history.weeks.back().date, state.curDate))
    return std::nullopt;
  HistoryWeek week = history.weeks.back();
  week.cash = state.CurCash;
  week.budget = state.Budget;
  return week;
}

}  // namespace kbx
