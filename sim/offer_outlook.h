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

// What an offer brings the firm for every copy sold: its share of the price.
double OfferWorth(const OfferTerms& terms);

// What waiting brings when publisher `publisher` has made an offer for `project`: the worth a
// copy of the offer the firm ends with if it refuses this one and then takes the first later
// offer worth at least what waiting on from there would bring. Each later publisher makes an
// offer with the game's chance (OfferChance), its share and price drawn evenly over their
// ranges. 0 when no publisher is left; nullopt when the price range is empty or reversed.
std::optional<double> LaterOffersWorth(const GameState& state, int16_t project, int16_t publisher);

}  // namespace kbx
