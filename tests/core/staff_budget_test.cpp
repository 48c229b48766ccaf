/*
 * Checks that RewriteStaff turns each slash in a name into a space and drops the saved line while
 * keeping pay, skill and project. It also checks that Spend and Earn move CurCash and post to a
 * budget line and its totals for week, month and year, stopping at the int32 limits instead of
 * wrapping.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/budget.h"
#include "core/staff.h"

namespace kbx {
namespace {

TEST(Staff, RewritingCleansTheNameAndDropsTheSavedLine) {
  StaffMember member{.Name = "/AC/DC", .Skill = 50, .Pay = 10, .Project = 2};
  member.savedLine = "/AC/DC/10/2/50";
  RewriteStaff(member);
  EXPECT_EQ(member.Name, " AC DC");
  EXPECT_FALSE(member.savedLine);
  EXPECT_EQ(member.Pay, 10);
  EXPECT_EQ(member.Skill, 50);
  EXPECT_EQ(member.Project, 2);
}

TEST(Budget, SpendingAndIncomeArePostedToAllThreePeriods) {
  GameState state;
  state.CurCash = 1000;
  Spend(state, &BudgetTable::Wages, 500);
  Earn(state, &BudgetTable::SalesIncome, 120);
  EXPECT_EQ(state.CurCash, 620);
  for (int32_t BudgetEntry::*period :
       {&BudgetEntry::Week, &BudgetEntry::Month, &BudgetEntry::Year}) {
    EXPECT_EQ(state.Budget.Wages.*period, -500);
    EXPECT_EQ(state.Budget.TotalExpenditure.*period, -500);
    EXPECT_EQ(state.Budget.SalesIncome.*period, 120);
    EXPECT_EQ(state.Budget.TotalRevenue.*period, 120);
    // Profit is revenue plus expenditure: 120 + (-500) = -380.
    EXPECT_EQ(state.Budget.TotalProfit.*period, -380);
  }
}

TEST(Budget, MoneyStopsAtTheEdgeOfItsField) {
  GameState state;
  state.CurCash = std::numeric_limits<int32_t>::max() - 5;
  Earn(state, &BudgetTable::SalesIncome, 100);
  EXPECT_EQ(state.CurCash, std::numeric_limits<int32_t>::max());
  state.CurCash = std::numeric_limits<int32_t>::min() + 5;
  Spend(state, &BudgetTable::Wages, 100);
  EXPECT_EQ(state.CurCash, std::numeric_limits<int32_t>::min());
  // Spending the most negative amount: the posting stops at the edge instead of wrapping.
  Spend(state, &BudgetTable::Wages, std::numeric_limits<int32_t>::min());
  // Wages.Week held -100 from the earlier spend, and the negated amount stops at INT_MAX, so the
  // week ends at -100 + INT_MAX.
  EXPECT_EQ(state.Budget.Wages.Week, std::numeric_limits<int32_t>::max() - 100);
}

}  // namespace
}  // namespace kbx
