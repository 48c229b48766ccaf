// Money movements: every change of the cash is posted to its budget row and to the totals.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "core/numbers.h"

namespace kbx {

// Adds `amount` to the week, month and year totals of `row` (stopped at the edges of 32 bits).
void PostToBudget(BudgetEntry& row, int32_t amount);

// Income: raises the cash by `amount` and posts it to `row`, TotalRevenue and TotalProfit.
void Earn(GameState& state, BudgetEntry BudgetTable::*row, int32_t amount);

// Spending: lowers the cash by `amount` and posts -amount to `row`, TotalExpenditure and
// TotalProfit.
void Spend(GameState& state, BudgetEntry BudgetTable::*row, int32_t amount);

// Clears the given period of all eight rows (Week, Month or Year).
void ClearBudgetPeriod(BudgetTable& budget, int32_t BudgetEntry::*period);

// Cash plus a change, stopped at the edges of its 32-bit field.
inline int32_t AddMoney(int32_t money, int64_t change) {
  return Clamp32(static_cast<int64_t>(money) + change);
}

}  // namespace kbx
