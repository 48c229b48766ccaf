// The games that still have copies to sell in the week's market, in the form the buyers'
// scoring loop reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/budget.h"
#include "core/game_state.h"

namespace kbx {

// The scoring loop runs over whole steps of sixteen games: the arrays it reads are padded
// with games that are never bought (see Stock::ceiling).
constexpr size_t kLoopStep = 16;

// The games in stock, in index order, as every buyer of the week sees them (BuyerView): one
// array per test, so that scoring a buyer runs over plain contiguous numbers. A game that
// sells out leaves the list at once.
struct Stock {
  size_t count = 0;  // games in stock
  std::vector<int16_t> index;
  std::vector<int32_t> playerPart;     // the firm's part of one copy (player's games)
  std::vector<int32_t> publisherPart;  // the publisher's part of one copy
  // What the scoring loop reads, padded to whole loop steps. Genre shares come with their
  // negatives (SignedShare for either direction).
  std::vector<float> action, actionNeg, logic, logicNeg, strategy, strategyNeg;
  std::vector<float> reputation;
  std::vector<int32_t> price;
  std::vector<float> quality;
  std::vector<float> techEdge;
  std::vector<int32_t> bugEdge;
  std::vector<float> rating;
  // The loop ranks a game by its score and position together (see ChooseGame); a game's
  // rank is held at or below this ceiling: no limit for a game in stock, the lowest rank of
  // all for the padding.
  std::vector<int32_t> ceiling;

  size_t size() const { return count; }
  size_t padded() const { return ceiling.size(); }

  // Adds Games[k] after the last one; Pad() once all are added.
  void Add(const GameState& state, int16_t k);
  // Brings the loop's arrays to the whole steps that hold the games in stock.
  void Pad();
  // Takes out the game at `pos`, the games after it moving up a place.
  void Erase(size_t pos);
};

// Sells one copy of the game at `pos` in the stock: its takings, the firm's part to the cash
// for the player's own games, the publisher's part to the publisher. A game whose last copy
// goes leaves the stock. Written here so that the scoring loops build it in: most buyers buy,
// and a call there would cost each of them the loop's registers.
inline void SellCopy(GameState& state, Stock& stock, size_t pos) {
  MarketGame& g = state.Games[stock.index[pos]];
  g.Takings = AddMoney(g.Takings, g.Price);
  if (g.Developer == 0) Earn(state, &BudgetTable::SalesIncome, stock.playerPart[pos]);
  if (g.Publisher >= 1 && g.Publisher <= kPublisherCount) {
    Publisher& p = state.Publishers[g.Publisher];
    p.Money = AddMoney(p.Money, stock.publisherPart[pos]);
  }
  --g.Circulation;
  ++g.WeekSales;
  if (g.Circulation <= 0) stock.Erase(pos);
}

}  // namespace kbx
