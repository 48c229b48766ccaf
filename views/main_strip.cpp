/*
 * Formats the three texts of the main window's strip. MainStripOf fills them from the state as it
 * stands: the next exhibition, the estimated cash runway and the week's chosen advice. Each text
 * helper only formats what the sim and advice functions return.
 */
#include "views/main_strip.h"

#include <cmath>

#include "core/calendar.h"
#include "core/numbers.h"
#include "views/advice.h"

namespace kbx {

namespace {

std::string SalesPart(const CashRunway& runway) {
  if (runway.incomeWeeks == 0) return "no sales yet";
  // The average weekly income is rounded to the nearest whole dollar before it is shown.
  const auto sales = static_cast<int32_t>(std::lround(runway.averageIncome));
  return "sales " + CashText(sales) + " a week (last " + WeeksText(runway.incomeWeeks) + ")";
}

}  // namespace

std::string NextExhibitionText(const std::optional<NextExhibition>& next) {
  if (!next) return "Next exhibition: none has a date";
  const std::string place =
      next->name + ", " + DateText(next->date) + ", in " + WeeksText(next->weeksAway);
  // The rest of the text is the same in both cases; only the opening differs when the next
  // exhibition falls next year.
  if (next->nextYear) return "No exhibition left this year; next: " + place;
  return "Next exhibition: " + place;
}

std::string RunwayText(const CashRunway& runway) {
  const std::string money =
      "costs " + CashText(runway.weeklyCosts) + " a week, " + SalesPart(runway);
  // A safe runway is checked first, so it never shows a week count; a count of 0 means the cash
  // runs out within the week.
  if (runway.safe) return "Cash: safe, " + money;
  if (runway.weeks == 0) return "Cash lasts less than a week: " + money;
  return "Cash lasts about " + WeeksText(runway.weeks) + ": " + money;
}

MainStripTexts MainStripOf(const GameState& state) {
  return {NextExhibitionText(FindNextExhibition(state)), RunwayText(EstimateRunway(state)),
          PickAdvice(AdviceFactsOf(state)).text};
}

}  // namespace kbx
