#include "sim/offer_outlook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "files/saved_game.h"
#include "market/estimates.h"
#include "market/sales.h"
#include "sim/development.h"
#include "sim/expo.h"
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

// The worth of an offer with the game as it will be released: worked on a copy, drawing no
// number of the game's chance.
TEST(OfferWorth, IsWorkedOnACopyWithTheBugsTheTestingLeaves) {
  GameState state = MarketWithAReadyGame(1);
  state.tuning.SBugs = 4;
  state.tuning.BugsMod = 0.05f;
  Project& gem = state.Projects[1];
  gem.PrgNeeded = 400;
  gem.PrgDone = 200;
  gem.DesNeeded = gem.DesDone = 100;
  gem.Bugs = 40;
  test::Hire(state.Programmers, "Pat", 10, 50, 1);
  const OfferTerms terms = TermsFor(state, 20, 3000);
  const std::string before = SavedGameText(state);
  Random chance = state.rng;

  // 200 points at 50 a week take 4 weeks, each but the last with half a pack of 10 bugs: 55
  // bugs at the end, and no free tester removes them.
  OfferWorth untested = WorthOfOffer(state, terms);
  EXPECT_EQ(SavedGameText(state), before);
  EXPECT_EQ(state.rng.R(), chance.R());
  state.rng = chance;
  EXPECT_TRUE(untested.teamKnown);
  EXPECT_DOUBLE_EQ(untested.testing.bugsAtEnd, 55);
  EXPECT_FALSE(untested.testing.weeks.has_value());
  ASSERT_TRUE(untested.release.has_value());
  EXPECT_EQ(untested.release->weeks, 4);

  // A free tester of skill 100 removes 5 a week: the longest testing the help recommends,
  // eight weeks typed (nine of testing), leaves 10.
  test::Hire(state.Testers, "Tess", 10, 100);
  const OfferWorth tested = WorthOfOffer(state, terms);
  ASSERT_EQ(tested.testing.weeks, 9);
  EXPECT_DOUBLE_EQ(tested.testing.bugsLeft, 10);
  EXPECT_EQ(tested.release->weeks, 4 + 9 + 1);
  ASSERT_TRUE(tested.assumed && untested.assumed && tested.fewest && tested.most);
  EXPECT_GE(*tested.assumed, *untested.assumed);  // buyers meet fewer bugs
  EXPECT_LE(*tested.fewest, *tested.assumed);
  EXPECT_LE(*tested.assumed, *tested.most);
  // The first year: the advance and the share of 48 weeks of copies, no more than made.
  const int64_t copies = std::min<int64_t>(int64_t{*tested.assumed} * 48, 3000);
  EXPECT_EQ(tested.yearValue,
            1000 + static_cast<int64_t>(std::floor(0.4f * 20 * static_cast<double>(copies))));
}

TEST(OfferWorth, ImpossibleTermsCannotBeEstimated) {
  const GameState state = MarketWithAReadyGame(1);
  for (const auto& change : std::vector<std::function<void(OfferTerms&)>>{
           [](OfferTerms& t) { t.price = -5; }, [](OfferTerms& t) { t.share = 1.5f; },
           [](OfferTerms& t) { t.share = std::nanf(""); },
           [](OfferTerms& t) { t.circulation = -1; }, [](OfferTerms& t) { t.project = 7; }}) {
    OfferTerms terms = TermsFor(state, 20, 300);
    change(terms);
    const OfferWorth worth = WorthOfOffer(state, terms);
    EXPECT_FALSE(worth.assumed.has_value());
    EXPECT_FALSE(worth.yearValue.has_value());
    EXPECT_FALSE(worth.note.empty());
  }
  // Nobody on the game: it is taken as it is now, with no release date.
  const OfferWorth idle = WorthOfOffer(state, TermsFor(state, 20, 300));
  EXPECT_FALSE(idle.teamKnown);
  EXPECT_FALSE(idle.release.has_value());
  EXPECT_TRUE(idle.assumed.has_value());
}

TEST(OfferWorth, PublishersStillToBeAsked) {
  GameState state = MarketWithAReadyGame(1);
  OfferTerms terms = TermsFor(state, 20, 300);
  PublishersAsked asked = PublishersStillToAsk(state, terms);
  EXPECT_EQ(asked.asking, 7);
  EXPECT_EQ(asked.stillToAsk, 3);
  EXPECT_DOUBLE_EQ(asked.chance, std::min(OfferChance(state, 1), 1.0));
  EXPECT_LE(asked.chance, 1.0);
  terms.publisher = 10;
  EXPECT_EQ(PublishersStillToAsk(state, terms).stillToAsk, 0);
}

}  // namespace
}  // namespace kbx
