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
#include "sim/project_outlook.h"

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

// The stars the range of the worth runs between.
inline constexpr int16_t kFewestStars = 2;
inline constexpr int16_t kMostStars = 4;
// A year of sales: twelve months of four weeks.
inline constexpr int32_t kWeeksOfAYear = 48;

// What an offer is worth: the game signed under `terms`, worked by its team to the end of
// development, beta-tested for the weeks the help recommends by the firm's free testers, and
// released into a copy of today's market with the technology of that week; the copies a week
// its buyers would take at 2, 3 and 4 stars, and the money the offer brings in its first year
// at the 3-star rate.
struct OfferWorth {
  TestingPlan testing;
  bool teamKnown = false;                  // someone works on the game
  std::optional<ReleaseEstimate> release;  // nullopt: nobody works on it, or no date
  // Copies a week at kFewestStars, kAssumedRating and kMostStars; nullopt: cannot estimate.
  std::optional<int32_t> fewest;
  std::optional<int32_t> assumed;
  std::optional<int32_t> most;
  std::string note;  // why the copies cannot be estimated
  // The advance and the firm's share of a year's copies at the 3-star rate (no more than
  // the circulation); nullopt when a term makes it impossible to work out.
  std::optional<int64_t> yearValue;
};
OfferWorth WorthOfOffer(const GameState& state, const OfferTerms& terms);

// Where the asking stands at an offer: publishers 1 to 10 are asked in turn, each makes an
// offer with the same chance.
struct PublishersAsked {
  int16_t asking = 0;      // this offer's publisher, 1 to 10
  int16_t stillToAsk = 0;  // publishers after him
  double chance = 0;       // that each of them makes an offer, 0 to 1
};
PublishersAsked PublishersStillToAsk(const GameState& state, const OfferTerms& terms);

// What an offer brings the firm for every copy sold: its share of the price.
double WorthPerCopy(const OfferTerms& terms);

// What waiting brings when publisher `publisher` has made an offer for `project`: the worth a
// copy of the offer the firm ends with if it refuses this one and then takes the first later
// offer worth at least what waiting on from there would bring. Each later publisher makes an
// offer with the game's chance (OfferChance), its share and price drawn evenly over their
// ranges. 0 when no publisher is left; nullopt when the price range is empty or reversed.
std::optional<double> LaterOffersWorth(const GameState& state, int16_t project, int16_t publisher);

}  // namespace kbx
