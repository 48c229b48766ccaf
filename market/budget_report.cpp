/*
 * Turns the budget table into the report's text. Each row points at one BudgetTable entry, the
 * period picks that entry's week, month or year total, and BudgetValues fills the eight strings in
 * row order.
 */
#include "market/budget_report.h"

namespace kbx {

std::string BudgetValueText(const BudgetTable& budget, const BudgetReportRow& row,
                            BudgetPeriod period) {
  const BudgetEntry& entry = budget.*row.row;
  switch (period) {
    case BudgetPeriod::Week:
      return std::to_string(entry.Week);
    case BudgetPeriod::Month:
      return std::to_string(entry.Month);
    case BudgetPeriod::Year:
      return std::to_string(entry.Year);
  }
  // Reached only for a period outside the three enumerators, which gives an empty string.
  return {};
}

std::array<std::string, 8> BudgetValues(const BudgetTable& budget, BudgetPeriod period) {
  std::array<std::string, 8> values;
  for (size_t i = 0; i < kBudgetReportRows.size(); ++i)
    values[i] = BudgetValueText(budget, kBudgetReportRows[i], period);
  return values;
}

}  // namespace kbx
