// The end of a career as the player reads it: a summary of the firm's years when the Hall of
// Fame year comes, and the Hall of Fame of every difficulty, which the main window shows at
// any time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "core/table.h"

namespace kbx {

struct CareerSummary {
  std::string difficulty;  // "Easy"
  int yearsPlayed = 0;     // whole years since January 1980
  int gamesReleased = 0;   // the firm's games on the market
  // The firm's game that took most money, with its copies sold; none before the first.
  std::string bestGame;
  int64_t bestGameCopies = 0;
  int64_t bestGameTakings = 0;
  // The year of the firm's greatest profit, as the budget's year totals had it at the year's
  // last week the history knows; none when the history knows no year.
  std::optional<int16_t> bestYear;
  int64_t bestYearProfit = 0;
  int32_t cash = 0;
  int place = 0;  // in the Hall of Fame of its difficulty; 0 when it holds none
};

// The summary of the career of `state`, from the game, its history and the Hall of Fame.
CareerSummary CareerSummaryOf(const GameState& state);

// The summary as a table of figures, one row each.
Table CareerSummaryTable(const CareerSummary& summary, const std::string& firm);

// The Hall of Fame of each difficulty (and of the one played, when it is none of them), the
// cash with thousands separators and this career's place marked.
Table HallOfFameLists(const GameState& state);

}  // namespace kbx
