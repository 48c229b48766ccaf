// How a week's scoring may be simplified, decided once for the week.
#pragma once

#include "core/game_state.h"
#include "market/stock.h"

namespace kbx {

// Decided from the weights and the games in stock (a game leaving the stock changes neither).
struct WeekScoring {
  // SBugs is not 0: the bug-test numbers must be made and looked at.
  bool bugTest = true;
  // No game's points can leave 16 bits (the padding's neither: its points are some of the
  // same weights), so the score needs no stop at its edges, and the rating term is never
  // below 0, so cutting it to a whole number is plain truncation.
  bool plain = false;
};

WeekScoring WeekScoringOf(const Tuning& t, const Stock& stock);

}  // namespace kbx
