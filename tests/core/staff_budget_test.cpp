#include <gtest/gtest.h>

#include <limits>

#include "core/budget.h"
#include "core/staff.h"

namespace kbx {
namespace {

TEST(Staff, TextFormRoundTrips) {
  for (int16_t skill : {7, 57, 100}) {
    const StaffMember member{"Ann Lee", skill, 57, 3};
    const std::string text = EncodeStaff(member);
    const StaffMember back = DecodeStaff(text);
    EXPECT_EQ(back.Name, "Ann Lee");
    EXPECT_EQ(back.Skill, skill);
    EXPECT_EQ(back.Pay, 57);
    EXPECT_EQ(back.Project, 3);
  }
  EXPECT_EQ(EncodeStaff({"Ann Lee", 83, 57, 0}), "Ann Lee/57/0/83");
  EXPECT_EQ(DecodeStaff("Ann Lee/57/0/83").Project, 0);
  EXPECT_EQ(EncodeStaff({"Ann", 5, -2, 0}), "Ann/-2/0/5");
}

TEST(Staff, ASlashInANameNeverReachesTheTextForm) {
  const StaffMember back = DecodeStaff(EncodeStaff({"AC/DC", 50, 10, 2}));
  EXPECT_EQ(back.Name, "AC DC");
  EXPECT_EQ(back.Pay, 10);
  EXPECT_EQ(back.Skill, 50);
}

TEST(Staff, DamagedTextsDecodeWithoutHarm) {
  EXPECT_EQ(DecodeStaff("").Name, "");
  EXPECT_EQ(DecodeStaff("Bob").Name, "Bob");
  EXPECT_EQ(DecodeStaff("Bob/12").Pay, 12);
  EXPECT_EQ(DecodeStaff("/5/1/9").Name, "/5");  // the first character belongs to the name
}

TEST(Staff, ReplaceStaffKeepsThePosition) {
  std::vector<std::string> staff = {"A/1/0/1", "B/2/0/2", "C/3/0/3"};
  ReplaceStaff(staff, 2, {"B", 2, 2, 7});
  EXPECT_EQ(staff, (std::vector<std::string>{"A/1/0/1", "B/2/7/2", "C/3/0/3"}));
  ReplaceStaff(staff, 4, {"X", 1, 1, 1});  // out of range: nothing happens
  EXPECT_EQ(staff.size(), 3u);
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
  EXPECT_EQ(state.Budget.Wages.Week, std::numeric_limits<int32_t>::max() - 100);
}

}  // namespace
}  // namespace kbx
