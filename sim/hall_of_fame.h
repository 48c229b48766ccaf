// The Hall of Fame: ten places per difficulty, kept in kbx.ini, entered with the firm's cash
// when the game reaches January of the configured year. A career holds one place at most.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/frontend.h"
#include "core/game_state.h"
#include "core/table.h"
#include "files/file_replace.h"
#include "files/hall_of_fame_file.h"

namespace kbx {

// True in the first week of January of the year named by HOFYear of <LOAD> in kbx.ini, as the
// content in force has it.
bool IsHallOfFameWeek(const GameState& state);

// True when the place `entry` is held by the career of `state`: the same identity, or, for a
// place without one (written before places had careers) or a career known by its names too,
// the same "Player/Firm".
bool IsThisCareer(const HallOfFameEntry& entry, const GameState& state);

// The list of `places` as it stands once the firm of `state` enters it with its cash. A career
// that already holds a place keeps one, the better: with no more cash than it had, the list
// stays as it is; with more, its old place (or places) go and it enters anew. Otherwise the
// firm takes the highest place whose cash it strictly beats, the lower places move down and
// the last drops out. A cash value that is missing or not a number counts as 0. Nothing
// (an empty result) when the list does not change. When it does, the whole list is repaired:
// in order of cash, each cash a whole number, ten places.
std::vector<HallOfFameEntry> EnterHallOfFame(const std::vector<HallOfFameEntry>& places,
                                             const GameState& state);

// Enters the firm (see EnterHallOfFame) into the list of the difficulty in force as kbx.ini has
// it now (the content is brought up to date first, and again after the write), and shows the
// list. When kbx.ini cannot be written, the player is warned, the file keeps what it had, and
// the game goes on. `faults` lets a test make the writing fail.
void HallOfFame(GameState& state, Frontend& frontend, WriteFaults* faults = nullptr);

// The career's place in the list of its difficulty (1 = best), or 0 when it holds none.
int HallOfFamePlace(const GameState& state);

// A place's cash as the lists show it: a whole number with thousands separators and "$"
// ("1,250,000$"), anything else exactly as kbx.ini has it.
std::string HallOfFameCashText(std::string_view cash);

// The list as shown: the congratulation above a table with one row per place of the difficulty
// in force, as the content in force has them.
Table HallOfFameTable(const GameState& state);

}  // namespace kbx
