// The game's calendar: four weeks a month, twelve months a year, and a date as the player
// reads it.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"

namespace kbx {

// The week after `date`.
CurDate NextWeek(const CurDate& date);

bool SameDate(const CurDate& a, const CurDate& b);

// A date as one number that grows by one a week: year x 48 + (month - 1) x 4 + week - 1.
int64_t WeekNumber(const CurDate& date);

// "January" … "December" for 1 to 12; the empty text otherwise.
std::string MonthName(int month);

// The date as the player sees it: 8-March-1981 for week 2 of March 1981.
std::string DateText(const CurDate& date);

}  // namespace kbx
