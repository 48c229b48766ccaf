// The weekly turn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/frontend.h"
#include "core/game_state.h"

namespace kbx {

enum class TurnResult {
  kContinue,   // the week has passed; the game goes on
  kBankrupt,   // the running costs could not be paid: the game is over
  kNotStarted  // a turn was already running
};

// One week: the content of kbx.ini and the name files brought up to date, calendar and budget
// periods, wages, development, rival releases, exhibitions, sales, new candidates, running
// costs, the magazine, the technology ceiling and the Hall of Fame, in that order. A turn
// never starts inside a running one.
TurnResult EndOfTurn(GameState& state, Frontend& frontend);

// The parts of the turn that stand on their own.

// Moves on one week and clears the budget periods that have ended; a new month starts a new
// magazine column.
void AdvanceCalendar(GameState& state);

// Pays the programmers, then the designers, then the testers, in the order of their
// collections; whoever cannot be paid from the cash left at that moment is fired.
void PayWages(GameState& state, Frontend& frontend);

// The weekly running costs: TechCash plus Maintenance for every employee.
int32_t RunningCosts(const GameState& state);

// The wages of every employee for one week, as the turn pays them when the cash suffices.
int32_t WeeklyWages(const GameState& state);

// The technology ceiling after one more week: it grows by TechSpeed and stops at the edge of
// its 16-bit field.
int16_t NextMaxTech(int16_t maxTech, int16_t techSpeed);

}  // namespace kbx
