/*
 * Checks the rival-release step. RivalRelease is run once per simulated week, and its count of
 * releases is compared with the tuned weekly chance. ReleaseRivalGame is called directly to check
 * every generated market game against the bounds the state sets. Each test builds its own seeded
 * SimState and ScriptedFrontend, so results are repeatable.
 */
#include "sim/rivals.h"

#include <gtest/gtest.h>

#include "tests/sim/sim_test_state.h"
#include "tests/support/scripted_frontend.h"

namespace kbx {
namespace {

using test::ScriptedFrontend;
using test::SimState;

TEST(RivalRelease, WeeklyChanceDecidesWhetherAGameComesOut) {
  struct Case {
    float chance;
    int minReleases, maxReleases;  // out of 400 weeks
  } cases[] = {{1.0f, 400, 400}, {0.0f, 0, 0}, {0.25f, 70, 130}};
  for (const Case& c : cases) {
    GameState state = SimState(7);
    state.tuning.NGFreq = c.chance;
    ScriptedFrontend frontend;
    int released = 0;
    for (int week = 0; week < 400; ++week) released += RivalRelease(state, frontend) ? 1 : 0;
    EXPECT_GE(released, c.minReleases) << c.chance;
    EXPECT_LE(released, c.maxReleases) << c.chance;
    // Each week that returns true must have added exactly one game to the state.
    EXPECT_EQ(state.GameCount(), released);
  }
}

TEST(RivalRelease, GamesStayInRangeAndChargeNobody) {
  GameState state = SimState(3);
  state.MaxTech = 250;
  state.CurCash = 777;
  for (int i = 1; i <= kPublisherCount; ++i) state.Publishers[i].Money = 1000 * i;
  ScriptedFrontend frontend;
  // ReleaseRivalGame returns the new game's index. Games are numbered from 1 and appended in
  // order, so the i-th call gives i + 1.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(ReleaseRivalGame(state, frontend), i + 1);

  for (int16_t i = 1; i <= state.GameCount(); ++i) {
    const MarketGame& g = state.Games[i];
    EXPECT_GE(g.Developer, 1);
    EXPECT_LE(g.Developer, kDeveloperCount);
    EXPECT_GE(g.Publisher, 1);
    EXPECT_LE(g.Publisher, kPublisherCount);
    EXPECT_GE(g.Circulation, 0);
    // The factor 1.5 is the PubCrc value that SimState sets.
    EXPECT_LE(g.Circulation, 1.5 * state.Publishers[g.Publisher].Money);
    EXPECT_GE(g.Action, 0);
    EXPECT_GE(g.Strategy, 0);
    EXPECT_GE(g.Logic, 0);
    // The three genre weights are shares of one whole, so they must sum to 1 within float
    // rounding.
    EXPECT_NEAR(g.Action + g.Strategy + g.Logic, 1.0f, 1e-6f);
    EXPECT_GE(g.Price, state.tuning.MinPrice);
    EXPECT_LE(g.Price, state.tuning.MaxPrice);
    EXPECT_TRUE(g.Quality == 0 || g.Quality == 1);
    EXPECT_GE(g.Tech, 0);
    EXPECT_LE(g.Tech, 250);
    EXPECT_EQ(g.Takings, 0);
    EXPECT_GE(g.ProfitShare, 0);
    EXPECT_LT(g.ProfitShare, 1);
    EXPECT_GE(g.BugFactor, 0);
    EXPECT_LT(g.BugFactor, 1);
    EXPECT_FALSE(g.Name.empty());
  }
  // Releasing moves no money: each publisher keeps 1000 × i, the player's cash stays 777 and no
  // profit is booked for the year.
  for (int i = 1; i <= kPublisherCount; ++i) EXPECT_EQ(state.Publishers[i].Money, 1000 * i);
  EXPECT_EQ(state.CurCash, 777);
  EXPECT_EQ(state.Budget.TotalProfit.Year, 0);

  ASSERT_EQ(frontend.messages.size(), 300u);
  const MarketGame& last = state.Games[300];
  EXPECT_EQ(frontend.messages.back().title, "New Game!");
  EXPECT_EQ(frontend.messages.back().text,
            "Pub" + std::to_string(last.Publisher) + " will publish new game by Dev" +
                std::to_string(last.Developer) + " named " + last.Name + "!!!");
}

TEST(RivalRelease, PublisherInDebtGivesNoCopies) {
  GameState state = SimState(5);
  for (int i = 1; i <= kPublisherCount; ++i) state.Publishers[i].Money = -5000;
  ScriptedFrontend frontend;
  for (int i = 0; i < 20; ++i) {
    const int16_t g = ReleaseRivalGame(state, frontend);
    // With every publisher 5000 in debt, no game may get a positive circulation.
    EXPECT_LE(state.Games[g].Circulation, 0);
  }
}

}  // namespace
}  // namespace kbx
