// Recording the firm's history (the History record of the game state): one row for every week
// played, taken after the week's turn. It draws no random number and changes nothing the rules
// read, so a game plays the same with or without it.
#pragma once

#include <cstdint>
#include <optional>

#include "core/game_state.h"

namespace kbx {

// Appends the row of the week that has just been played. Called after the turn's last step.
void RecordWeek(GameState& state);

// Brings the row of the current week up to date with the cash and the budget as they stand,
// so that what the player books between two turns counts in the week it was booked in.
// Called before a turn clears the week's totals; does nothing when no row is of this week.
void CloseWeek(GameState& state);

// The current week's row as it would stand if the week ended now (see CloseWeek), or nothing
// when the history holds no row of the current week.
std::optional<HistoryWeek> CurrentWeekRow(const GameState& state);

}  // namespace kbx
