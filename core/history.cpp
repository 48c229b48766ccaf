/*
 * Keeps the firm's weekly history in the session. RecordWeek appends the current week's row and
 * puts its own games into the shared games list; CloseWeek later overwrites that row's cash and
 * budget with the week's final standing, and CurrentWeekRow builds the same final view without
 * storing it.
 */
#include "core/history.h"

#include "core/calendar.h"

namespace kbx {

void RecordWeek(GameState& state) {
  History& history = state.session.history;
  HistoryWeek week;
  week.date = state.curDate;
  week.cash = state.CurCash;
  week.budget = state.Budget;
  week.gamesOnMarket = state.GameCount();
  // The week's games start at the list's current end, so GamesOf gives just the games pushed
  // below.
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
  History& history = state.session.history;
  // Only a row for the current date is updated; with no such row nothing changes.
  if (history.weeks.empty() || !SameDate(history.weeks.back().date, state.curDate)) return;
  history.weeks.back().cash = state.CurCash;
  history.weeks.back().budget = state.Budget;
}

std::optional<HistoryWeek> CurrentWeekRow(const GameState& state) {
  const History& history = state.session.history;
  if (history.weeks.empty() || !SameDate(history.weeks.back().date, state.curDate))
    return std::nullopt;
  HistoryWeek week = history.weeks.back();
  week.cash = state.CurCash;
  week.budget = state.Budget;
  return week;
}

}  // namespace kbx
