// The rows of the budget report: what each row is called, which label shows it and the value
// it shows for the chosen period. The budget window only lays these out.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace kbx {

enum class BudgetPeriod { Week, Month, Year };

struct BudgetReportRow {
  std::string_view caption;  // "Sales:"
  std::string_view label;    // the value label's name, "Sl"
  BudgetEntry BudgetTable::*row;
};

// The eight rows, top to bottom: the revenue block, the expenditure block, the profit.
inline constexpr std::array<BudgetReportRow, 8> kBudgetReportRows{{
    {"Sales:", "Sl", &BudgetTable::SalesIncome},
    {"Advances:", "Ad", &BudgetTable::Advances},
    {"Total Revenue:", "Tr", &BudgetTable::TotalRevenue},
    {"Project developing:", "Pd", &BudgetTable::ProjectDeveloping},
    {"Wages:", "Wg", &BudgetTable::Wages},
    {"Other losses:", "Ol", &BudgetTable::OtherLosses},
    {"Total Expenditure:", "TE", &BudgetTable::TotalExpenditure},
    {"Total Profit:", "TP", &BudgetTable::TotalProfit},
}};

// A row's total for the period as the report shows it: plain decimal, "-" when negative.
std::string BudgetValueText(const BudgetTable& budget, const BudgetReportRow& row,
                            BudgetPeriod period);

// The eight values for the period, in the order of kBudgetReportRows.
std::array<std::string, 8> BudgetValues(const BudgetTable& budget, BudgetPeriod period);

}  // namespace kbx
