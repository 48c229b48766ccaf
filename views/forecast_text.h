// The sales forecast as the player reads it: the sentences that open it and a line for each
// buyer test.
#pragma once

#include <string>
#include <string_view>

#include "market/forecast.h"

namespace kbx {

// The test's name as the player reads it: "genre (action)", "price", "review rating" ...
std::string_view BuyerTestName(int test);

// The sentences that open the forecast: the week, its buyers and games in stock and what the
// figures are, or the note when there is nothing to forecast (then with the leading game's
// copies, if any game sells).
std::string ForecastSummary(const SalesForecast& forecast);

// "price: passes 22% of buyers, the leader 61%", and the points of both; for a test of weight
// 0, that it counts for nothing on this difficulty.
std::string ForecastTestLine(const ForecastGame& game, const ForecastGame* leader, int test);

}  // namespace kbx
