// The check of a difficulty section's tuning before a game starts or is loaded with it: values
// that would divide by zero, make a count negative or push a 16-bit result out of its range
// are refused, each named with its key and section.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tuning.h"

namespace kbx {

// How long a game is assumed to last when the growth of the technology ceiling is checked:
// MaxTech + TechSpeed × weeks must stay within its field for 100 years of play.
inline constexpr int kTuningCheckYears = 100;

// One sentence for every value of `tuning` (read from `section` of kbx.ini) that the game's
// arithmetic cannot work with, e.g. "kbx.ini, section <HARD>: MaxTech is 0, but it must be at
// least 1 (the technology level is divided by it)." Empty when the tuning is sound. The
// scoring weights may be negative (a negative SBugs makes bugs hurt); only their sums are
// bounded.
std::vector<std::string> CheckTuning(const Tuning& tuning, std::string_view section);

// The problems as one message, a line each; empty when there are none.
std::string TuningMessage(const std::vector<std::string>& problems);

}  // namespace kbx
