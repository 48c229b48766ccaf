#include "market/sales.h"

#include <algorithm>

#include "core/numbers.h"
#include "market/scoring_builds.h"
#include "market/stock.h"

namespace kbx {

namespace {

// NPeople buyers for each game in stock, or for each game on the market once more than ten
// are in stock; a 16-bit count.
int16_t BuyerCount(const GameState& state, int inStock) {
  const int64_t games = inStock > 10 ? state.GameCount() : inStock;
  const int16_t buyers = Clamp16(int64_t{state.tuning.NPeople} * games);
  return std::max<int16_t>(buyers, 0);  // a negative NPeople brings nobody
}

// The week's sales, each buyer's choice written to `choices` when it is given.
void SellWeek(GameState& state, ScoringVersion version, std::vector<int16_t>* choices) {
  const int16_t gameCount = state.GameCount();
  Stock stock;
  for (int16_t k = 1; k <= gameCount; ++k) {
    state.Games[k].WeekSales = 0;
    if (state.Games[k].Circulation > 0) stock.Add(state, k);
  }
  stock.Pad();
  const int16_t buyers = BuyerCount(state, static_cast<int>(stock.size()));
  int16_t* written = nullptr;
  if (choices != nullptr) {
    choices->assign(static_cast<size_t>(buyers), 0);
    written = choices->data();
  }
  SellToBuyers(version, state, stock, buyers, written);
}

}  // namespace

int16_t SalesBuyerCount(const GameState& state) {
  int inStock = 0;
  for (int k = 1; k <= state.GameCount(); ++k)
    if (state.Games[k].Circulation > 0) ++inStock;
  return BuyerCount(state, inStock);
}

void Sales(GameState& state) { SellWeek(state, ScoringInUse(), nullptr); }

void Sales(GameState& state, ScoringVersion version) { SellWeek(state, version, nullptr); }

std::vector<int16_t> WeekChoices(GameState state) {
  std::vector<int16_t> choices;
  SellWeek(state, ScoringInUse(), &choices);
  return choices;
}

}  // namespace kbx
