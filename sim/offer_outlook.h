// What a publisher's offer would mean for the game's sales, worked out before the player
// answers: the share of buyers whose price test the offered price passes, and the copies the
// game would sell in the coming week were it on the market now under these terms. It is played
// on a copy of the game: the running game is not touched and no number of its chance is drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/frontend.h"
#include "core/game_state.h"

namespace kbx {

// The stars the game is assumed to get from its review: a middling one.
inline constexpr int16_t kAssumedRating = 3;

struct OfferOutlook {
  std::string publisher;
  int32_t price = 0;
  double priceShare = 0;               // of the buyers, 0 to 1
  std::optional<int32_t> copiesAWeek;  // nullopt: the forecast could not place the game
  std::string note;                    // why the copies could not be forecast
};

// The offer's outlook: the project released at once under `terms` (its bugs as they are now,
// kAssumedRating stars) into a copy of the market, and the coming week's buyers played there.
OfferOutlook ForecastOffer(const GameState& state, const OfferTerms& terms);

}  // namespace kbx
