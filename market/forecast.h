// The sales forecast: the coming week's buyers played on a copy of the game's generator, so the
// player sees, before the week is played, how many copies each of the firm's games would sell
// and on which of the buyers' tests it wins or loses them. The game itself is not touched.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "market/buyer_tests.h"

namespace kbx {

// One game of the forecast.
struct ForecastGame {
  int16_t game = 0;  // index in Games
  std::string name;
  int32_t copies = 0;       // copies it would sell this week
  int32_t circulation = 0;  // copies left now
  // Over the week's buyers who find it in stock: the share (0 to 1) that passes each test,
  // and the points it gets from each test on average. The review rating passes a buyer when
  // it gives points.
  std::array<double, kBuyerTestCount> passes{};
  std::array<double, kBuyerTestCount> points{};
  // Whether each test counts on this difficulty: a test of weight 0 gives no points, and its
  // share of passes says nothing of the sales.
  std::array<bool, kBuyerTestCount> counts{};
  double score = 0;  // its average score
  int32_t buyersSeen = 0;
};

struct SalesForecast {
  CurDate week;  // the week the forecast is for
  int32_t buyers = 0;
  int32_t gamesInStock = 0;
  std::vector<ForecastGame> own;       // the firm's games in stock, in order of release
  std::optional<ForecastGame> leader;  // the rival game that would sell most
  // Set when there is nothing to forecast: no game in stock, no buyers, or none of the firm's
  // games in stock.
  std::string note;
};

// Plays the coming week's buyers of the current market on a copy of the game's generator,
// scoring every game with the same buyer tests as the week's sales. `state` is not changed.
SalesForecast ForecastSales(const GameState& state);

}  // namespace kbx
