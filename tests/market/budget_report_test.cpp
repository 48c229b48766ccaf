/*
 * Checks the budget report's fixed row table and how BudgetValues and BudgetValueText turn a
 * BudgetTable into one text per row for a chosen period. The tests build a GameState or
 * BudgetTable directly, or move the wage rows through HireCandidate, then compare the strings
 * period by period.
 */
#include "market/budget_report.h"

#include <gtest/gtest.h>

#include "sim/hiring.h"

namespace kbx {
namespace {

TEST(BudgetReport, RowsInDisplayOrder) {
  const char* const expected[][2] = {
      {"Sales:", "Sl"},
      {"Advances:", "Ad"},
      {"Total Revenue:", "Tr"},
      {"Project developing:", "Pd"},
      {"Wages:", "Wg"},
      {"Other losses:", "Ol"},
      {"Total Expenditure:", "TE"},
      {"Total Profit:", "TP"},
  };
  // The report has exactly eight rows, and the loop below reads that many from both arrays.
  ASSERT_EQ(kBudgetReportRows.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(kBudgetReportRows[i].caption, expected[i][0]);
    EXPECT_EQ(kBudgetReportRows[i].label, expected[i][1]);
  }
}

TEST(BudgetReport, ANewGameShowsZeroEverywhere) {
  const GameState s;
  for (BudgetPeriod p : {BudgetPeriod::Week, BudgetPeriod::Month, BudgetPeriod::Year})
    for (const std::string& v : BudgetValues(s.Budget, p)) EXPECT_EQ(v, "0");
}

TEST(BudgetReport, OneHireShowsInEveryPeriod) {
  GameState s;
  s.CurCash = 5000;
  s.PrgCandidates[1] = {"Ann Lee", 50, 300, 40};
  ASSERT_EQ(HireCandidate(s, StaffKind::kProgrammer, 1), HireResult::kHired);
  // The candidate's 300 shows as -300 in Wages, Total Expenditure and Total Profit. It is the same
  // in week, month and year, since a new game starts every period at zero.
  const std::array<std::string, 8> expected = {"0", "0", "0", "0", "-300", "0", "-300", "-300"};
  for (BudgetPeriod p : {BudgetPeriod::Week, BudgetPeriod::Month, BudgetPeriod::Year})
    EXPECT_EQ(BudgetValues(s.Budget, p), expected);
}

TEST(BudgetReport, EachPeriodShowsItsOwnTotal) {
  BudgetTable b;
  // The year value is the lowest int32, written as -2147483647 - 1 because the literal 2147483648
  // does not fit an int. It checks that the text keeps the full minimum.
  b.SalesIncome = {12, 340, -2147483647 - 1};
  const BudgetReportRow& sales = kBudgetReportRows[0];
  EXPECT_EQ(BudgetValueText(b, sales, BudgetPeriod::Week), "12");
  EXPECT_EQ(BudgetValueText(b, sales, BudgetPeriod::Month), "340");
  EXPECT_EQ(BudgetValueText(b, sales, BudgetPeriod::Year), "-2147483648");
}

}  // namespace
}  // namespace kbx
