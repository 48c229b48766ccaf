// The sales forecast's table of the firm's games, laid out for the window: the order the
// player picks, the game selected when the window opens, and the sentence under a game's tests.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "market/forecast.h"

namespace kbx {

enum class ForecastOrder {
  kCopies,   // this week's copies, most first; among equals the newest first
  kName,     // by name, A to Z (letters of any case together); among equals the newest first
  kRelease,  // the newest first
};

// The firm's games of `forecast` (indexes into forecast.own) in `order`.
std::vector<size_t> OrderForecastGames(const SalesForecast& forecast, ForecastOrder order);

// The game selected when the window opens: the firm's best seller this week (the first by
// copies); nothing when the firm has no game in stock.
std::optional<size_t> DefaultForecastGame(const SalesForecast& forecast);

// The sentence under a game's tests: its average score beside the leader's, or, for a game
// that would sell nothing, why.
std::string ForecastScoreText(const ForecastGame& game, const ForecastGame* leader);

}  // namespace kbx
