#include "sim/offer_outlook.h"

#include "market/estimates.h"
#include "market/forecast.h"
#include "sim/development.h"

namespace kbx {

OfferOutlook ForecastOffer(const GameState& state, const OfferTerms& terms) {
  OfferOutlook outlook;
  outlook.publisher = terms.publisherName;
  outlook.price = terms.price;
  outlook.priceShare = PricePassShare(terms.price, state.tuning);
  if (terms.project < 1 || terms.project > state.ProjCount()) {
    outlook.note = "the game is not known";
    return outlook;
  }
  // The copy gets the terms as AcceptOffer would set them, and the game as the release makes
  // it; the review's stars are assumed.
  GameState copy = state;
  Project& p = copy.Projects[terms.project];
  p.Publisher = terms.publisher;
  p.Price = terms.price;
  p.ProfitShare = terms.share;
  p.Circulation = terms.circulation;
  const int16_t game = ReleaseProject(copy, terms.project);
  if (game == 0) {
    outlook.note = "the market is full";
    return outlook;
  }
  copy.Games[game].Rating = kAssumedRating;
  const SalesForecast forecast = ForecastSales(copy);
  for (const ForecastGame& own : forecast.own)
    if (own.game == game) outlook.copiesAWeek = own.copies;
  // A game with no copies to sell is not in stock: it sells none.
  if (!outlook.copiesAWeek && terms.circulation <= 0) outlook.copiesAWeek = 0;
  if (!outlook.copiesAWeek)
    outlook.note = forecast.note.empty() ? "no buyer would look at it" : forecast.note;
  return outlook;
}

}  // namespace kbx
