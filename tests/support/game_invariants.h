// What must hold in every game between two player actions, whatever the player did: the
// fields lie within their ranges, the budget's totals agree with their rows and periods, and
// nobody works on a released game. The cash is followed across weeks by CashBook.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace kbx::test {

// Every broken rule, one line each; empty when the game is sound.
std::vector<std::string> BrokenInvariants(const GameState& state);

// Follows the cash from the start of a game: at any quiet moment the cash is the starting cash
// plus the profit of the years that have closed plus the profit booked this year.
class CashBook {
 public:
  // Starts from the state as it is now (a new game, or a game just loaded).
  void Open(const GameState& state);
  // Call before every player action: remembers this year's profit so far.
  void BeforeAction(const GameState& state);
  // Call after it: closes the year when the action ran into a new one. Empty when the cash
  // agrees with the books, else what is wrong.
  std::string AfterAction(const GameState& state);

 private:
  int64_t base_ = 0;  // start cash plus the profit of every closed year
  int16_t year_ = 0;
  int32_t yearProfit_ = 0;
};

}  // namespace kbx::test
