#include "sim/offer_outlook.h"

#include <gtest/gtest.h>

#include "files/saved_game.h"
#include "market/estimates.h"
#include "market/sales.h"
#include "sim/development.h"
#include "tests/sim/sim_test_state.h"
#include "tests/support/builders.h"

namespace kbx {
namespace {

// A market of a few rival games in stock and the firm's project ready for a publisher.
GameState MarketWithAReadyGame(uint64_t seed) {
  GameState state = test::SimState(seed);
  Tuning& t = state.tuning;
  t.NPeople = 40;
  t.SGenre = 2;
  t.SRepPub = 1;
  t.SPrice = 3;
  t.SQual = 2;
  t.STech = 2;
  t.SRating = 1;
  for (int i = 0; i < 4; ++i) {
    const float action = 0.25f * static_cast<float>(i);
    state.Games.push_back(test::GameBuilder("Rival" + std::to_string(i))
                              .Developer(1)
                              .Publisher(static_cast<int16_t>(i + 1))
                              .Quality(static_cast<int16_t>(i % 2))
                              .Tech(static_cast<int16_t>(30 + 15 * i))
                              .Genres(action, 1.0f - action, 0)
                              .Price(15 + 8 * i)
                              .Circulation(500)
                              .BugFactor(1)
                              .Rating(static_cast<int16_t>(1 + i)));
  }
  for (int i = 1; i <= kPublisherCount; ++i) state.Publishers[i].Reputation = 0.1f * i;
  const int16_t p = test::AddProject(state, "Gem", kStageReady);
  state.Projects[p].Action = 0.5f;
  state.Projects[p].Strategy = 0.5f;
  state.Projects[p].Quality = 150;
  state.Projects[p].Tech = 70;
  state.Projects[p].Bugs = 20;
  return state;
}

OfferTerms TermsFor(const GameState& state, int32_t price, int32_t circulation) {
  OfferTerms terms;
  terms.publisher = 7;
  terms.project = 1;
  terms.publisherName = state.Publishers[7].Name;
  terms.gameName = state.Projects[1].Name;
  terms.advanceFee = 1000;
  terms.price = price;
  terms.share = 0.4f;
  terms.circulation = circulation;
  return terms;
}

TEST(OfferOutlook, TheCopiesAreWhatTheWeekSellsWhenTheGameIsOutUnderTheseTerms) {
  for (const uint64_t seed : {1u, 2u, 3u}) {
    for (const int32_t price : {12, 30, 49}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", price " << price);
      const GameState state = MarketWithAReadyGame(seed);
      const OfferTerms terms = TermsFor(state, price, 300);
      const std::string before = SavedGameText(state);
      const OfferOutlook outlook = ForecastOffer(state, terms);
      EXPECT_EQ(SavedGameText(state), before);  // the running game is not touched
      EXPECT_EQ(outlook.priceShare, PricePassShare(price, state.tuning));
      ASSERT_TRUE(outlook.copiesAWeek.has_value()) << outlook.note;

      // What then happens: the game out under these terms with the stars assumed, and the
      // week's real sales.
      GameState played = state;
      Project& p = played.Projects[1];
      p.Publisher = terms.publisher;
      p.Price = terms.price;
      p.ProfitShare = terms.share;
      p.Circulation = terms.circulation;
      const int16_t game = ReleaseProject(played, 1);
      played.Games[game].Rating = kAssumedRating;
      Sales(played);
      EXPECT_EQ(*outlook.copiesAWeek, played.Games[game].WeekSales);
    }
  }
}

TEST(OfferOutlook, WhatCannotBeForecastIsSaid) {
  GameState state = MarketWithAReadyGame(1);
  // No copies made: it sells none.
  EXPECT_EQ(ForecastOffer(state, TermsFor(state, 20, 0)).copiesAWeek, 0);
  // No buyers at all: none sold, and nothing divided by their number.
  state.tuning.NPeople = 0;
  EXPECT_EQ(ForecastOffer(state, TermsFor(state, 20, 300)).copiesAWeek, 0);
  // A project that is not there.
  OfferTerms lost = TermsFor(state, 20, 300);
  lost.project = 9;
  EXPECT_EQ(ForecastOffer(state, lost).note, "the game is not known");
  // A price range of one value: the share is all or nothing, never a division by zero.
  state.tuning.MinPrice = state.tuning.MaxPrice = 20;
  const double share = ForecastOffer(state, TermsFor(state, 20, 300)).priceShare;
  EXPECT_TRUE(share == 0.0 || share == 1.0) << share;
}

}  // namespace
}  // namespace kbx
