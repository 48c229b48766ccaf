/*
 * Builds the forecast's prose from a SalesForecast: a lookup of each buyer test's name, the
 * opening summary, and one line per test comparing a game with the leader. ForecastSummary uses
 * the forecast's own note instead of the standard sentence whenever a note is set. In either case
 * it adds the leader's copies when the firm has no game in the forecast. ForecastTestLine reads
 * the game's counts, passes and points arrays by the same test index whose name BuyerTestName
 * gives.
 */
#include "views/forecast_text.h"

#include "core/calendar.h"
#include "core/numbers.h"
#include "market/buyer_tests.h"

namespace kbx {

namespace {

constexpr std::string_view kTestNames[kBuyerTestCount] = {
    "genre (action)", "genre (logic)", "genre (strategy)", "publisher's reputation",
    "price",          "quality",       "technology",       "bugs",
    "review rating"};

// Average points with one decimal: "7.5".
std::string PointsText(double points) { return DecimalText(points, 1); }

}  // namespace

std::string_view BuyerTestName(int test) {
  // An index outside 0 to kBuyerTestCount-1, such as -1, gives an empty name instead of reading
  // outside the table.
  return test >= 0 && test < kBuyerTestCount ? kTestNames[test] : std::string_view();
}

std::string ForecastSummary(const SalesForecast& forecast) {
  std::string summary;
  if (forecast.note.empty()) {
    summary = "Next week (the week of " + DateText(forecast.week) + ") " +
              std::to_string(forecast.buyers) + " buyers choose among " +
              std::to_string(forecast.gamesInStock) +
              " games in stock. These are the likely sales if nothing changes before then: "
              "each buyer's taste is drawn afresh when the week is played, so the real figures "
              "will differ a little.";
  } else {
    summary = forecast.note;
  }
  // This is checked after either branch, so the leader sentence can follow the standard summary as
  // well as a note; with no leader nothing is added.
  if (forecast.own.empty() && forecast.leader)
    summary += " The leading game would be " + forecast.leader->name + " with " +
               std::to_string(forecast.leader->copies) + " copies.";
  return summary;
}

std::string ForecastTestLine(const ForecastGame& game, const ForecastGame* leader, int test) {
  // The test index is used directly on the game's arrays, so it must already be a valid test; a
  // test that does not count gets only its name and this clause, with no shares or points.
  if (!game.counts[test])
    return std::string(BuyerTestName(test)) + ": counts for nothing on this difficulty";
  std::string line = std::string(BuyerTestName(test)) + ": passes " +
                     PercentText(game.passes[test]) + " of buyers";
  // With no leader both leader clauses are left out, e.g. "price: passes 22% of buyers; 3.5
  // points" instead of "price: passes 22% of buyers, the leader 61%; 3.5 points, the leader 7.0".
  if (leader != nullptr) line += ", the leader " + PercentText(leader->passes[test]);
  line += "; " + PointsText(game.points[test]) + " points";
  if (leader != nullptr) line += ", the leader " + PointsText(leader->points[test]);
  return line;
}

}  // namespace kbx
