#include "sim/offer_outlook.h"

#include <algorithm>
#include <cmath>

#include "market/estimates.h"
#include "market/forecast.h"
#include "sim/development.h"
#include "sim/expo.h"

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

namespace {

// The copies a week of `game` in the forecast of `market` when its review gives `stars`.
std::optional<int32_t> CopiesAt(GameState& market, int16_t game, int16_t stars) {
  market.Games[game].Rating = stars;
  const SalesForecast forecast = ForecastSales(market);
  for (const ForecastGame& own : forecast.own)
    if (own.game == game) return own.copies;
  return std::nullopt;
}

}  // namespace

OfferWorth WorthOfOffer(const GameState& state, const OfferTerms& terms) {
  OfferWorth worth;
  if (terms.project < 1 || terms.project > state.ProjCount()) {
    worth.note = "the game is not known";
    return worth;
  }
  // Signed now, it is worked on to its full points from the next turn on.
  Project underContract = state.Projects[terms.project];
  if (underContract.Stage == kStageReady || underContract.Stage == kStageDeveloping)
    underContract.Stage = kStageContract;
  const TeamFigures team = ProjectTeam(state, terms.project);
  worth.teamKnown = team.pace.programming > 0 || team.pace.design > 0;
  worth.testing = PlanTesting(state, underContract, team);
  if (worth.teamKnown)
    worth.release =
        EstimateRelease(state, underContract, team.pace, worth.testing.weeks.value_or(0));
  if (terms.price < 0 || terms.circulation < 0 || !(terms.share >= 0 && terms.share <= 1)) {
    worth.note = "the terms are not possible";
    return worth;
  }

  GameState copy = state;
  Project& p = copy.Projects[terms.project];
  p = underContract;
  p.Publisher = terms.publisher;
  p.Price = terms.price;
  p.ProfitShare = terms.share;
  p.Circulation = terms.circulation;
  // The bugs expected at release; the buyers of that week meet the technology grown by then.
  p.Bugs = static_cast<int32_t>(std::lround(std::min(worth.testing.bugsLeft, 2e9)));
  if (worth.release) copy.MaxTech = MaxTechForSalesIn(state, worth.release->weeks);
  const int16_t game = ReleaseProject(copy, terms.project);
  if (game == 0) {
    worth.note = "the market is full";
    return worth;
  }
  if (terms.circulation == 0) {
    worth.fewest = worth.assumed = worth.most = 0;  // no copies, none sold
  } else {
    worth.fewest = CopiesAt(copy, game, kFewestStars);
    worth.assumed = CopiesAt(copy, game, kAssumedRating);
    worth.most = CopiesAt(copy, game, kMostStars);
  }
  if (!worth.assumed) {
    const SalesForecast forecast = ForecastSales(copy);
    worth.note = forecast.note.empty() ? "no buyer would look at it" : forecast.note;
    return worth;
  }
  const int64_t copies =
      std::min<int64_t>(static_cast<int64_t>(*worth.assumed) * kWeeksOfAYear, terms.circulation);
  const double share = static_cast<double>(terms.share) * terms.price * static_cast<double>(copies);
  worth.yearValue =
      static_cast<int64_t>(terms.advanceFee) + static_cast<int64_t>(std::floor(share));
  return worth;
}

PublishersAsked PublishersStillToAsk(const GameState& state, const OfferTerms& terms) {
  PublishersAsked asked;
  asked.asking = std::clamp<int16_t>(terms.publisher, 1, kPublisherCount);
  asked.stillToAsk = static_cast<int16_t>(kPublisherCount - asked.asking);
  if (terms.project >= 1 && terms.project <= state.ProjCount())
    asked.chance = std::min(OfferChance(state, terms.project), 1.0);
  return asked;
}

double WorthPerCopy(const OfferTerms& terms) {
  return static_cast<double>(terms.share) * static_cast<double>(terms.price);
}

std::optional<double> LaterOffersWorth(const GameState& state, int16_t project, int16_t publisher) {
  if (project < 1 || project > state.ProjCount()) return std::nullopt;
  const double low = state.tuning.MinPrice, high = state.tuning.MaxPrice;
  if (!(high >= low)) return std::nullopt;
  const int left = kPublisherCount - std::clamp<int>(publisher, 0, kPublisherCount);
  const double chance = std::min(OfferChance(state, project), 1.0);
  // An offer's worth is share × price, the share even over [0, 1) and the price over [low,
  // high]. For one price p the gain over waiting for v is E[(share × p - v)+], (p - v)² / 2p
  // when 0 < v < p; the prices are averaged over a fine even grid.
  constexpr int kPrices = 256;
  const auto gainOver = [&](double v) {
    double sum = 0;
    for (int i = 0; i < kPrices; ++i) {
      const double p = low + (high - low) * (i + 0.5) / kPrices;
      if (p <= 0 || p <= v) continue;
      sum += v <= 0 ? p / 2 - v : (p - v) * (p - v) / (2 * p);
    }
    return sum / kPrices;
  };
  // From the last publisher back: with k left, waiting is worth v_k = v_(k-1) + chance ×
  // E[(offer - v_(k-1))+], since an offer below v_(k-1) is refused in turn.
  double worth = 0;
  for (int k = 1; k <= left; ++k) worth += chance * gainOver(worth);
  return worth;
}

}  // namespace kbx
