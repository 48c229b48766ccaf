// The Hall of Fame: ten places per difficulty, kept in kbx.ini, entered with the firm's cash
// when the game reaches January of the configured year.
#pragma once

#include <string>

#include "core/frontend.h"
#include "core/game_state.h"
#include "core/table.h"
#include "files/file_replace.h"

namespace kbx {

inline constexpr int kHallOfFamePlaces = 10;

// True in the first week of January of the year named by HOFYear of <LOAD> in kbx.ini.
bool IsHallOfFameWeek(const GameState& state);

// Enters the firm at the highest place whose cash it strictly beats (moving the lower places
// down and dropping the last), then shows the list. A place whose cash is missing or not a
// number counts as 0. When kbx.ini cannot be written, the player is warned, the file keeps
// what it had, and the game goes on. `faults` lets a test make the writing fail.
void HallOfFame(GameState& state, Frontend& frontend, WriteFaults* faults = nullptr);

// The list as shown: the congratulation above a table with one row per place, read from
// kbx.ini.
Table HallOfFameTable(const GameState& state);

}  // namespace kbx
