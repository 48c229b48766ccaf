/*
 * Keeps the cash and the budget table in step: Earn and Spend move CurCash and post the same
 * signed amount to a chosen row and to the totals, each sum clamped to 32 bits, and
 * ClearBudgetPeriod zeroes one column when its period ends.
 */
#include "core/budget.h"

#include "core/numbers.h"

namespace kbx {

void PostToBudget(BudgetEntry& row, int32_t amount) {
  row.Week = AddMoney(row.Week, amount);
  row.Month = AddMoney(row.Month, amount);
  row.Year = AddMoney(row.Year, amount);
}

void Earn(GameState& state, BudgetEntry BudgetTable::*row, int32_t amount) {
  state.CurCash = AddMoney(state.CurCash, amount);
  PostToBudget(state.Budget.*row, amount);
  PostToBudget(state.Budget.TotalRevenue, amount);
  PostToBudget(state.Budget.TotalProfit, amount);
}

void Spend(GameState& state, BudgetEntry BudgetTable::*row, int32_t amount) {
  // Negated in 64 bits: an amount of -2147483648 would overflow as an int32, while here it clamps
  // to 2147483647.
  const int32_t negative = Clamp32(-static_cast<int64_t>(amount));
  state.CurCash = AddMoney(state.CurCash, negative);
  PostToBudget(state.Budget.*row, negative);
  PostToBudget(state.Budget.TotalExpenditure, negative);
  PostToBudget(state.Budget.TotalProfit, negative);
}

void ClearBudgetPeriod(BudgetTable& budget, int32_t BudgetEntry::*period) {
  for (BudgetEntry* row :
       {&budget.TotalProfit, &budget.TotalRevenue, &budget.TotalExpenditure, &budget.SalesIncome,
        &budget.Advances, &budget.Wages, &budget.OtherLosses, &budget.ProjectDeveloping})
    row->*period = 0;
}

}  // namespace kbx
