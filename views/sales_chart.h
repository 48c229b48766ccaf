// The charts' figures that stay readable at any size: the sales of a long career's games as a
// few named lines and one line of the rest, and the steps of an amount axis.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "views/statistics.h"

namespace kbx {

struct SalesChartLines {
  std::vector<GameSalesLine> named;     // the best sellers, most copies first
  std::optional<GameSalesLine> others;  // the rest summed week by week: "other games"
};

// The sales lines of `stats`: with at most `named` + 2 games every game by name, in order of
// release; with more, the `named` games that sold most copies by name and the rest as one line
// "other games", over every week from the first of them on.
SalesChartLines SalesChartOf(const Statistics& stats, size_t named = 8);

// The labelled steps of an amount axis from `low` to `high`: 1, 2 or 5 times a power of ten
// (at least 1) apart, at most `most` steps, the first at or below `low` and the last at or
// above `high`.
std::vector<double> AmountTicks(double low, double high, int most = 8);

}  // namespace kbx
