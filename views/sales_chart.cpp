#include "views/sales_chart.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace kbx {

namespace {

double CopiesOf(const GameSalesLine& line) {
  double copies = 0;
  for (const ChartPoint& p : line.points) copies += p.y;
  return copies;
}

}  // namespace

SalesChartLines SalesChartOf(const Statistics& stats, size_t named) {
  SalesChartLines lines;
  if (stats.games.size() <= named + 2) {
    lines.named = stats.games;
    return lines;
  }
  std::vector<size_t> order(stats.games.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::vector<double> copies(stats.games.size());
  for (size_t i = 0; i < stats.games.size(); ++i) copies[i] = CopiesOf(stats.games[i]);
  // Most copies first; among equals the earlier release.
  std::stable_sort(order.begin(), order.end(),
                   [&copies](size_t a, size_t b) { return copies[a] > copies[b]; });
  std::map<double, double> sums;  // week (its x) -> copies of the other games
  for (size_t i = 0; i < order.size(); ++i) {
    const GameSalesLine& line = stats.games[order[i]];
    if (i < named) {
      lines.named.push_back(line);
      continue;
    }
    for (const ChartPoint& p : line.points) sums[p.x] += p.y;
  }
  GameSalesLine others;
  others.name = "other games";
  if (!sums.empty()) {
    // Every week from the first sale of the rest on, the weeks none of them sold included.
    const double first = sums.begin()->first;
    for (const ChartPoint& week : stats.cash) {
      if (week.x < first) continue;
      const auto it = sums.find(week.x);
      others.points.push_back({week.x, it == sums.end() ? 0.0 : it->second});
    }
    // Weeks the cash line does not have (it always has every week of the history) still count.
    if (others.points.empty())
      for (const auto& [x, y] : sums) others.points.push_back({x, y});
  }
  lines.others = std::move(others);
  return lines;
}

std::vector<double> AmountTicks(double low, double high, int most) {
  most = std::max(most, 1);
  if (!std::isfinite(low) || !std::isfinite(high)) low = 0, high = 1;
  if (high < low) std::swap(low, high);
  if (high - low < 1) high = low + 1;
  auto steps = [low, high](double step) { return std::ceil(high / step) - std::floor(low / step); };
  double power = std::pow(10.0, std::floor(std::log10((high - low) / most)));
  double step = 1;
  for (bool found = false; !found; power *= 10) {
    for (const double m : {1.0, 2.0, 5.0}) {
      step = std::max(m * power, 1.0);
      if (steps(step) <= most) {
        found = true;
        break;
      }
    }
  }
  std::vector<double> ticks;
  for (double k = std::floor(low / step); k <= std::ceil(high / step); ++k)
    ticks.push_back(k * step);
  return ticks;
}

}  // namespace kbx
