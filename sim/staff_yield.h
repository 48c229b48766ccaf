// What one person gives the firm in a week, on average, under the difficulty's tuning: the
// points a programmer or designer adds, the bugs a programmer makes and a tester removes, and
// what he costs a week. Worked out from the development rules' chances, never by drawing one.
#pragma once

#include <cstdint>
#include <optional>

#include "core/game_state.h"

namespace kbx {

// The mean of round(x) (halves to even) for x uniform in [low, high); low when they meet.
double MeanRounded(double low, double high);

// Points a programmer or designer of `skill` adds in a week: Skill × F, and F averages 1.
double PointsAWeek(int16_t skill);

// Bugs a programmer of `skill` makes in a week he does not finish his part: with chance
// (100 - Skill) / 100, round(PrgBugsMod × F) bugs.
double BugsMadeAWeek(const Tuning& tuning, int16_t skill);

// Bugs a tester of `skill` removes in a week while bugs are left: with chance Skill / 100,
// round(QABugsMod × R) bugs.
double BugsRemovedAWeek(const Tuning& tuning, int16_t skill);

// What a hire adds to the weekly costs: his wage and the running cost of one more person.
// nullopt when that is not above 0, so that nothing can be measured per dollar of it.
std::optional<int32_t> WeeklyCostOfHire(const Tuning& tuning, int32_t wage);

}  // namespace kbx
