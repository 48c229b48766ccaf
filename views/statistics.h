// What the statistics window draws, worked out from the firm's history without any window:
// the cash and the running costs over time, the money of every month, the weekly sales of each
// of the firm's games, and the market.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace kbx {

// A point of a line: x is the time in years (1983.5 is the first week of July 1983).
struct ChartPoint {
  double x = 0;
  double y = 0;
};

// One month's money, as the budget's month totals had it at the month's end. Income is
// positive, spending negative.
struct MonthMoney {
  CurDate month;  // Week is 1
  int32_t sales = 0;
  int32_t advances = 0;
  int32_t wages = 0;
  int32_t runningCosts = 0;
  int32_t projectMoney = 0;
};

struct GameSalesLine {
  int16_t game = 0;  // index in Games
  std::string name;
  std::vector<ChartPoint> points;  // weekly sales, up to the week it sold out
};

struct Statistics {
  std::vector<ChartPoint> cash;
  std::vector<ChartPoint> runningCosts;  // the week's running costs, as a positive amount
  // The week's wages (hiring fees booked as wages included) and running costs together, as a
  // positive amount: what the firm pays out every week whatever it sells.
  std::vector<ChartPoint> weeklyCosts;
  std::optional<double> hallOfFame;  // x of the Hall of Fame week, when within the chart
  int16_t hallOfFameYear = 0;
  std::vector<MonthMoney> months;    // oldest first
  std::vector<GameSalesLine> games;  // the firm's games, in order of release
  std::vector<ChartPoint> gamesOnMarket;
  std::vector<ChartPoint> gamesInStock;
  // One line when the game was loaded without its history; empty otherwise.
  std::string unknownNote;
};

// The time of `date` in years, as the charts place it.
double ChartX(const CurDate& date);

// The week nearest to the time `x`.
CurDate ChartDate(double x);

// Everything the statistics window shows, from the history and the game as it stands (the
// current week brought up to date with what the player booked since the turn).
Statistics BuildStatistics(const GameState& state);

}  // namespace kbx
