// The sales forecast on games of the shipped data: the same buyers as the week's sales, on a
// copy of the generator.
#include "market/forecast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "market/buyer_tests.h"
#include "market/sales.h"
#include "sim/new_game.h"
#include "sim/turn.h"
#include "tests/support/literal_market.h"
#include "tests/support/temp_folder.h"
#include "tools/autoplay/auto_frontend.h"
#include "tools/autoplay/strategy.h"
#include "views/forecast_text.h"

namespace kbx {
namespace {

using test::TempFolder;

class ForecastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(KBX_DATA_DIR, dir_.path(), std::filesystem::copy_options::recursive);
  }

  void Start(uint64_t seed, const char* skill) {
    state = std::make_unique<GameState>();
    state->session.folder = dir_.path();
    state->rng.Seed(seed);
    state->session.skillOverride = skill;
    state->session.writeHallOfFame = false;
    strategy_ = autoplay::MakeStrategy("steady");
    player_ = std::make_unique<autoplay::AutoFrontend>(*state, *strategy_);
    InitGame(*state, *player_);
  }

  // Plays a week; false once the firm is bankrupt.
  bool PlayWeek() {
    strategy_->PlayWeek(*state);
    return EndOfTurn(*state, *player_) == TurnResult::kContinue;
  }

  // The forecast's copies of every game it names.
  static std::map<int16_t, int32_t> Copies(const SalesForecast& forecast) {
    std::map<int16_t, int32_t> copies;
    for (const ForecastGame& g : forecast.own) copies[g.game] = g.copies;
    if (forecast.leader) copies[forecast.leader->game] = forecast.leader->copies;
    return copies;
  }

  std::unique_ptr<GameState> state;

 private:
  TempFolder dir_;
  std::unique_ptr<autoplay::Strategy> strategy_;
  std::unique_ptr<autoplay::AutoFrontend> player_;
};

// Played on the very numbers the sales step then draws, the forecast's copies are those of
// the week's buyers walked plainly, game by game, as the rules say them.
TEST_F(ForecastTest, OnTheSameNumbersItSellsWhatThePlainWalkSells) {
  Start(3, "<NORMAL>");
  int compared = 0;
  for (int week = 1; week <= 5 * 48 && PlayWeek(); ++week) {
    if (week % 8 != 0) continue;
    const SalesForecast forecast = ForecastSales(*state);
    GameState played = *state;
    test::LiteralWeekSales(played);
    for (const auto& [game, copies] : Copies(forecast)) {
      EXPECT_EQ(copies, played.Games[game].WeekSales) << "week " << week << " game " << game;
      ++compared;
    }
    EXPECT_EQ(forecast.buyers, SalesBuyerCount(*state));
  }
  EXPECT_GT(compared, 50);
}

// Before a turn the forecast cannot know the numbers the turn draws before its sales (wages,
// development, a rival's release), so it plays another crowd of the same buyers: each game's
// copies are a sum of many buyers' choices, and two such crowds differ by about the square root
// of twice the copies (the spread of the difference of two independent counts of the same
// mean). Weeks in which the market changes before the sales (a release) are left out; over the
// rest, each game stays within five such spreads, and all games together within 3%.
TEST_F(ForecastTest, AgreesWithTheWeekThenPlayed) {
  int64_t forecastTotal = 0, soldTotal = 0;
  int weeks = 0;
  for (uint64_t seed : {5u, 9u}) {
    Start(seed, "<NORMAL>");
    for (int week = 1; week <= 6 * 48; ++week) {
      const SalesForecast forecast = ForecastSales(*state);
      const int16_t gamesBefore = state->GameCount();
      if (!PlayWeek()) break;
      if (state->GameCount() != gamesBefore || forecast.gamesInStock < 2) continue;
      ++weeks;
      for (const auto& [game, copies] : Copies(forecast)) {
        const int32_t sold = state->Games[game].WeekSales;
        const double spread = std::sqrt(2.0 * std::max({copies, sold, 1}));
        EXPECT_LE(std::abs(copies - sold), 5.0 * spread + 1)
            << "seed " << seed << " week " << week << " game " << game;
        forecastTotal += copies;
        soldTotal += sold;
      }
    }
  }
  EXPECT_GT(weeks, 200);
  ASSERT_GT(soldTotal, 10000);
  EXPECT_NEAR(static_cast<double>(forecastTotal) / static_cast<double>(soldTotal), 1.0, 0.03);
}

TEST_F(ForecastTest, SaysWhyWhenThereIsNothingToForecast) {
  Start(4, "<EASY>");
  // A new game: rivals' games are not on the market yet.
  EXPECT_EQ(ForecastSales(*state).note, "No game is in stock, so no buyer comes this week.");
  for (int week = 0; week < 40; ++week) PlayWeek();
  ASSERT_GT(state->GameCount(), 0);
  GameState noBuyers = *state;
  noBuyers.tuning.NPeople = 0;
  EXPECT_EQ(ForecastSales(noBuyers).note, "No buyer comes this week.");
  GameState noneOfOurs = *state;
  for (int g = 1; g <= noneOfOurs.GameCount(); ++g)
    if (noneOfOurs.Games[g].Developer == 0) noneOfOurs.Games[g].Circulation = 0;
  const SalesForecast forecast = ForecastSales(noneOfOurs);
  EXPECT_TRUE(forecast.own.empty());
  EXPECT_EQ(forecast.note,
            "None of your games is in stock: there is nothing of yours to sell this week.");
  EXPECT_TRUE(forecast.leader);
}

// The shares of the tests follow the game: a price no buyer pays passes nobody, a price every
// buyer pays passes everybody; the points are the weight times the share.
TEST_F(ForecastTest, EachTestsShareFollowsTheGame) {
  Start(6, "<NORMAL>");
  int own = 0;
  for (int week = 0; week < 4 * 48 && own == 0; ++week) {
    PlayWeek();
    for (int g = 1; g <= state->GameCount(); ++g)
      if (state->Games[g].Developer == 0 && state->Games[g].Circulation > 0) own = g;
  }
  ASSERT_GT(own, 0);
  const Tuning& t = state->tuning;
  struct Case {
    int32_t price;
    double passes;
  };
  for (const Case& c : {Case{t.MaxPrice, 0.0}, Case{t.MinPrice, 1.0}}) {
    state->Games[own].Price = c.price;
    const SalesForecast forecast = ForecastSales(*state);
    const ForecastGame* game = nullptr;
    for (const ForecastGame& g : forecast.own)
      if (g.game == own) game = &g;
    ASSERT_NE(game, nullptr);
    EXPECT_GT(game->buyersSeen, 0);
    EXPECT_DOUBLE_EQ(game->passes[kTestPrice], c.passes) << c.price;
    EXPECT_DOUBLE_EQ(game->points[kTestPrice], c.passes * t.SPrice);
    const int weights[kTestRating] = {t.SGenre, t.SGenre, t.SGenre, t.SRepPub,
                                      t.SPrice, t.SQual,  t.STech,  t.SBugs};
    for (int test = kTestAction; test < kTestRating; ++test)
      EXPECT_NEAR(game->points[test], game->passes[test] * weights[test], 1e-9) << test;
    const std::string line =
        ForecastTestLine(*game, forecast.leader ? &*forecast.leader : nullptr, kTestPrice);
    EXPECT_EQ(line.rfind(c.passes == 0 ? "price: passes 0% of buyers"
                                       : "price: passes 100% of "
                                         "buyers",
                         0),
              0u)
        << line;
  }
}

// A test of weight 0 on the difficulty played counts for nothing, and the forecast says so
// instead of showing it passed or failed; the others are shown as they count.
TEST_F(ForecastTest, ATestOfWeightZeroCountsForNothing) {
  Start(6, "<NORMAL>");
  for (int week = 0; week < 4 * 48 && ForecastSales(*state).own.empty(); ++week) PlayWeek();
  GameState s = *state;
  s.tuning.SBugs = 0;
  s.tuning.STech = 2;
  const SalesForecast forecast = ForecastSales(s);
  ASSERT_FALSE(forecast.own.empty());
  const ForecastGame& game = forecast.own.front();
  const ForecastGame* leader = forecast.leader ? &*forecast.leader : nullptr;
  EXPECT_FALSE(game.counts[kTestBugs]);
  EXPECT_EQ(ForecastTestLine(game, leader, kTestBugs),
            "bugs: counts for nothing on this difficulty");
  EXPECT_TRUE(game.counts[kTestTechnology]);
  EXPECT_EQ(ForecastTestLine(game, leader, kTestTechnology).rfind("technology: passes ", 0), 0u);
}

// The buyers who find `game` in stock and the bug tests it passes, counted by walking every
// game in stock for every buyer, one number each, as the week's sales draw them; `choices`
// (what each buyer bought) tells when a game sells out.
std::pair<int32_t, int32_t> SeenAndBugPasses(const GameState& s, int16_t game,
                                             const std::vector<int16_t>& choices) {
  std::vector<int16_t> stock;
  std::map<int16_t, int32_t> left;
  for (int16_t k = 1; k <= s.GameCount(); ++k)
    if (s.Games[k].Circulation > 0) {
      stock.push_back(k);
      left[k] = s.Games[k].Circulation;
    }
  const float bugFactor = s.Games[game].BugFactor;
  Random rng = s.rng;
  int32_t seen = 0, passes = 0;
  for (int16_t bought : choices) {
    for (int draw = 0; draw < 11; ++draw) rng.RF();  // the buyer's taste
    for (int16_t k : stock) {
      const float fraction = rng.RF();
      if (k != game) continue;
      ++seen;
      passes += fraction < bugFactor;
    }
    if (bought != 0 && --left[bought] == 0) std::erase(stock, bought);
  }
  return {seen, passes};
}

// With games selling out during the week, each of the firm's games is seen by the buyers who
// find it in stock and passes the bug test on the number each of them draws for it.
TEST_F(ForecastTest, CountsEachTestOnTheNumbersOfTheBuyersWhoFindTheGame) {
  Start(8, "<NORMAL>");
  int checked = 0;
  for (int week = 1; week <= 4 * 48 && PlayWeek(); ++week) {
    if (week % 6 != 0) continue;
    GameState s = *state;
    s.tuning.SBugs = -1;
    for (int k = 1; k <= s.GameCount(); ++k) {  // every third game sells out within the week
      if (s.Games[k].Circulation > 0 && k % 3 == 0) s.Games[k].Circulation = 2;
      if (s.Games[k].Developer == 0 && k % 2 == 0) s.Games[k].BugFactor = 1;  // free of bugs
    }
    const SalesForecast forecast = ForecastSales(s);
    const std::vector<int16_t> choices = WeekChoices(s);
    for (const ForecastGame& g : forecast.own) {
      const auto [seen, passes] = SeenAndBugPasses(s, g.game, choices);
      EXPECT_EQ(g.buyersSeen, seen) << "week " << week << " game " << g.game;
      ASSERT_GT(seen, 0);
      EXPECT_DOUBLE_EQ(g.passes[kTestBugs], static_cast<double>(passes) / seen);
      if (s.Games[g.game].BugFactor == 1) {
        EXPECT_EQ(passes, seen) << "a game free of bugs";
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace kbx
