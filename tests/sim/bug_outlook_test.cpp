#include "sim/bug_outlook.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sim/development.h"
#include "sim/offer_outlook.h"
#include "sim/selection.h"
#include "sim/staff_yield.h"
#include "tests/sim/sim_test_state.h"
#include "tests/support/scripted_frontend.h"

namespace kbx {
namespace {

TEST(StaffYield, MeanOfRoundedEvenDraws) {
  struct Case {
    double low, high, mean;
  } cases[] = {
      {0, 1, 0.5},       // a tester's round(1 × R)
      {1, 3, 2},         // a programmer's round(2 × F)
      {0, 5, 2.5},       // round(5 × R): 0 and 5 on half pieces
      {0.2, 0.6, 0.25},  // round(0.4 × F): 1 only from 0.5 on
      {-3, -1, -2},      // a negative tuning mirrors
      {4, 4, 4},         // nothing drawn
  };
  for (const Case& c : cases)
    EXPECT_NEAR(MeanRounded(c.low, c.high), c.mean, 1e-9) << c.low << " " << c.high;
  EXPECT_EQ(MeanRounded(0, 1e12), 5e11);  // a silly tuning ends at once
}

// A project under contract or still before its announcement, played week by week with its
// programmers until its programming is done; the contract is signed the week it is ready.
int32_t PlayToTheEnd(GameState& state, int16_t p) {
  for (int week = 0; week < 10000; ++week) {
    Project& project = state.Projects[p];
    if (project.Stage == kStageContract && project.PrgDone >= project.PrgNeeded) break;
    if (project.Stage == kStageDeveloping && project.PrgDone == PrgAnnounceCap(state, project))
      project.Stage = kStageContract;
    DevelopmentStep(state);
  }
  return state.Projects[p].Bugs;
}

struct EndCase {
  int16_t stage;
  std::vector<int16_t> skills;
  int32_t needed;
};

// The figure the project window shows against the same project played to its end, on many
// seeds: the average of the real ends is close to it.
TEST(BugsWhenDeveloped, MatchesProjectsPlayedToTheirEnd) {
  const EndCase cases[] = {
      {kStageContract, {40, 70}, 1500},
      {kStageDeveloping, {25}, 900},
      {kStageDeveloping, {90, 10, 50}, 2400},
  };
  for (const EndCase& c : cases) {
    GameState base = test::SimState(1);
    base.tuning.PrgBugsMod = 3;
    const int16_t p = test::AddProject(base, "Quest", c.stage, c.needed, 0);
    base.Projects[p].Bugs = 7;
    for (int16_t skill : c.skills)
      test::Hire(base.Programmers, "P" + std::to_string(skill), 10, skill, p);
    const std::optional<double> estimate =
        BugsWhenDeveloped(base, base.Projects[p], TeamSkills(base, kSelectProgrammers, p));
    ASSERT_TRUE(estimate);
    constexpr int kSeeds = 60;
    double sum = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      GameState state = base;
      state.rng.Seed(static_cast<uint64_t>(seed));
      sum += PlayToTheEnd(state, p);
    }
    EXPECT_NEAR(sum / kSeeds, *estimate, 0.08 * *estimate) << c.skills.size() << " programmers";
  }
}

TEST(BugsWhenDeveloped, DrawsNothingAndCannotEstimateWithoutProgrammers) {
  GameState state = test::SimState(5);
  const int16_t p = test::AddProject(state, "Quest", kStageContract, 500, 0);
  state.Projects[p].Bugs = 4;
  test::Hire(state.Programmers, "Al", 10, 30, p);
  Random before = state.rng;
  ASSERT_TRUE(BugsWhenDeveloped(state, state.Projects[p], {30}));
  EXPECT_EQ(state.rng.R(), before.R());

  EXPECT_FALSE(BugsWhenDeveloped(state, state.Projects[p], {}));
  // Finished programming, or in testing: the bugs as they are.
  state.Projects[p].PrgDone = 500;
  EXPECT_EQ(BugsWhenDeveloped(state, state.Projects[p], {}), 4.0);
  state.Projects[p].Stage = kStageTesting;
  EXPECT_EQ(BugsWhenDeveloped(state, state.Projects[p], {}), 4.0);
  // A project that would take centuries is not estimated (nor played out).
  state.Projects[p] = Project{};
  state.Projects[p].Stage = kStageContract;
  state.Projects[p].PrgNeeded = 2'000'000'000;
  EXPECT_FALSE(BugsWhenDeveloped(state, state.Projects[p], {1}));
}

TEST(BugsAfterTesting, TypedWeeksCountOneMoreAndBugsStopAtZero) {
  Tuning t;
  t.QABugsMod = 4;  // a skill-50 tester removes 0.5 × 2 = 1 bug a week
  EXPECT_EQ(TestingWeeksFor(0), 0);
  EXPECT_EQ(TestingWeeksFor(3), 4);
  EXPECT_NEAR(BugsAfterTesting(t, 10, {50}, TestingWeeksFor(3)), 6, 1e-9);
  EXPECT_NEAR(BugsAfterTesting(t, 10, {50, 50}, TestingWeeksFor(3)), 2, 1e-9);
  EXPECT_EQ(BugsAfterTesting(t, 10, {50}, 40), 0);
  EXPECT_EQ(BugsAfterTesting(t, 10, {}, 40), 10);
  EXPECT_EQ(BugsAfterTesting(t, 10, {50}, 0), 10);
}

// Beta duration 3 typed: the testers work in four turns before the game is released.
TEST(BugsAfterTesting, MatchesAGameTestedToItsRelease) {
  GameState base = test::SimState(1);
  base.tuning.QABugsMod = 6;
  const int16_t p = test::AddProject(base, "Quest", kStageTesting);
  base.Projects[p].Bugs = 60;
  base.Projects[p].BetaWeeks = 3;
  test::Hire(base.Testers, "T1", 10, 60, p);
  test::Hire(base.Testers, "T2", 10, 35, p);
  const double expected =
      BugsAfterTesting(base.tuning, 60, TeamSkills(base, kSelectTesters, p), TestingWeeksFor(3));
  double sum = 0;
  constexpr int kSeeds = 200;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    GameState state = base;
    state.rng.Seed(static_cast<uint64_t>(seed));
    test::ScriptedFrontend frontend;
    while (state.Projects[p].Stage == kStageTesting) {
      DevelopmentStep(state);
      StageScan(state, frontend);
    }
    sum += state.Projects[p].Bugs;
  }
  EXPECT_NEAR(sum / kSeeds, expected, 1.0);
}

TEST(LaterOffersWorth, WaitingIsWorthWhatTheLaterPublishersLikelyOffer) {
  GameState state = test::SimState(1);
  state.tuning.MinPrice = 10;
  state.tuning.MaxPrice = 50;
  state.tuning.KQual = 5;  // every publisher offers
  const int16_t p = test::AddProject(state, "Quest", kStageReady);
  // The last publisher: nothing is left to wait for.
  EXPECT_EQ(LaterOffersWorth(state, p, kPublisherCount), 0.0);
  // One left who surely offers: his average share times his average price.
  EXPECT_NEAR(*LaterOffersWorth(state, p, kPublisherCount - 1), 0.5 * 30, 0.01);
  // More left: worth more, never more than the dearest price.
  double before = 0;
  for (int16_t k = kPublisherCount - 1; k >= 1; --k) {
    const double worth = *LaterOffersWorth(state, p, k);
    EXPECT_GT(worth, before);
    EXPECT_LT(worth, 50);
    before = worth;
  }
  // A rare offer is worth less to wait for.
  state.tuning.KQual = -5;  // the least chance, 0.01
  EXPECT_LT(*LaterOffersWorth(state, p, 1), 2.0);
  // No technology ceiling, a reversed price range, an unknown game.
  state.MaxTech = 0;
  EXPECT_TRUE(LaterOffersWorth(state, p, 1));
  state.tuning.MaxPrice = 5;
  EXPECT_FALSE(LaterOffersWorth(state, p, 1));
  EXPECT_FALSE(LaterOffersWorth(state, 9, 1));

  OfferTerms terms;
  terms.share = 0.25f;
  terms.price = 40;
  EXPECT_EQ(WorthPerCopy(terms), 10.0);
}

}  // namespace
}  // namespace kbx
