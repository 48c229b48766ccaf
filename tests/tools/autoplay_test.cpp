// Whole games played by the automatic players on the shipped data: the rules must keep every
// figure consistent over years of play.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "files/history_file.h"
#include "sim/new_game.h"
#include "sim/turn.h"
#include "tests/support/temp_folder.h"
#include "tools/autoplay/auto_frontend.h"
#include "tools/autoplay/play_game.h"
#include "tools/autoplay/strategy.h"

namespace kbx {
namespace {

using test::TempFolder;

// A copy of the shipped data, so nothing a game does can touch the repository.
void CopyShippedData(const TempFolder& dir) {
  std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
}

// A fresh game in `folder` on `skill`, its chance drawn from `seed`.
void PrepareGame(GameState& state, const std::filesystem::path& folder, uint64_t seed,
                 const char* skill) {
  state.session.folder = folder;
  state.rng.Seed(seed);
  state.session.skillOverride = skill;
}

void ExpectFieldsInRange(const GameState& state) {
  for (int p = 1; p <= state.ProjCount(); ++p) {
    const Project& project = state.Projects[p];
    SCOPED_TRACE("project " + std::to_string(p));
    EXPECT_GE(project.Stage, 0);
    EXPECT_LE(project.Stage, 4);
    EXPECT_GE(project.PrgDone, 0);
    EXPECT_LE(project.PrgDone, project.PrgNeeded);
    EXPECT_GE(project.DesDone, 0);
    EXPECT_LE(project.DesDone, project.DesNeeded);
    EXPECT_GE(project.Bugs, 0);
    EXPECT_GE(project.BetaWeeks, 0);
    EXPECT_GE(project.Quality, 0);
    EXPECT_LE(project.Quality, 99);
    EXPECT_GE(project.Tech, 0);
    EXPECT_GE(project.Publisher, 0);
    EXPECT_LE(project.Publisher, kPublisherCount);
    EXPECT_NEAR(project.Action + project.Strategy + project.Logic, 1.0, 1e-5);
  }
  for (int g = 1; g <= state.GameCount(); ++g) {
    const MarketGame& game = state.Games[g];
    SCOPED_TRACE("game " + std::to_string(g));
    EXPECT_GE(game.Rating, 1);
    EXPECT_LE(game.Rating, 5);
    EXPECT_GE(game.Publisher, 1);
    EXPECT_LE(game.Publisher, kPublisherCount);
    EXPECT_GE(game.Developer, 0);
    EXPECT_LE(game.Developer, kDeveloperCount);
    EXPECT_GE(game.Takings, 0);
    EXPECT_GE(game.WeekSales, 0);
    EXPECT_GE(game.BugFactor, 0.0f);
    EXPECT_LE(game.BugFactor, 1.0f);
    EXPECT_NEAR(game.Action + game.Strategy + game.Logic, 1.0, 1e-5);
  }
  // Staff on a released project are free again.
  for (const auto* staff : {&state.Programmers, &state.Designers, &state.Testers})
    for (const StaffMember& member : *staff) {
      ASSERT_GE(member.Project, 0);
      ASSERT_LE(member.Project, state.ProjCount());
      if (member.Project != 0) {
        EXPECT_NE(state.Projects[member.Project].Stage, kStageReleased);
      }
    }
}

class AutoplayOnShippedData : public ::testing::TestWithParam<const char*> {};

TEST_P(AutoplayOnShippedData, FiguresStayConsistentOverYearsOfPlay) {
  TempFolder dir;
  CopyShippedData(dir);
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GameState state;
    PrepareGame(state, dir.path(), seed, "<NORMAL>");
    auto strategy = autoplay::MakeStrategy(GetParam());
    autoplay::AutoFrontend frontend(state, *strategy);
    InitGame(state, frontend);
    for (int week = 0; week < 48 * 3; ++week) {
      strategy->PlayWeek(state);
      const int32_t cashBefore = state.CurCash;
      const int32_t profitBefore = state.Budget.TotalProfit.Year;
      const int16_t yearBefore = state.curDate.Year;
      const TurnResult result = EndOfTurn(state, frontend);
      // The cash moves by exactly what the year's profit says (the year's totals start
      // afresh at the first turn of a new year, before anything is booked).
      const int64_t booked = state.curDate.Year == yearBefore
                                 ? int64_t{state.Budget.TotalProfit.Year} - profitBefore
                                 : state.Budget.TotalProfit.Year;
      if (result == TurnResult::kBankrupt) break;
      ASSERT_EQ(int64_t{state.CurCash} - cashBefore, booked) << "week " << week;
      EXPECT_EQ(state.Budget.TotalProfit.Year,
                state.Budget.TotalRevenue.Year + state.Budget.TotalExpenditure.Year);
      EXPECT_GE(state.Budget.TotalRevenue.Year, 0);
      EXPECT_LE(state.Budget.TotalExpenditure.Year, 0);
    }
    ExpectFieldsInRange(state);
  }
}

INSTANTIATE_TEST_SUITE_P(Strategies, AutoplayOnShippedData, ::testing::Values("steady", "greedy"));

TEST(Autoplay, APlayedGameNeverWritesToTheGameFolder) {
  TempFolder dir;
  CopyShippedData(dir);
  const std::string before = dir.Read("kbx.ini");
  autoplay::PlayOptions options;
  options.folder = dir.path();
  options.skill = "<EASY>";
  options.seed = 3;
  options.years = 21;  // past the Hall of Fame year of the shipped data
  const autoplay::PlayResult result = autoplay::PlayGame(options);
  EXPECT_EQ(dir.Read("kbx.ini"), before);
  EXPECT_EQ(result.history.weeks.size(), static_cast<size_t>(result.weeks));
  EXPECT_TRUE(result.bankrupt || result.reachedHallOfFame);
}

TEST(Autoplay, TheSameSeedPlaysTheSameGame) {
  TempFolder dir;
  CopyShippedData(dir);
  autoplay::PlayOptions options;
  options.folder = dir.path();
  options.skill = "<HARD>";
  options.seed = 11;
  options.years = 3;
  GameState firstState, secondState;
  const auto first = autoplay::PlayGame(options, &firstState);
  const auto second = autoplay::PlayGame(options, &secondState);
  EXPECT_EQ(HistoryText(firstState), HistoryText(secondState));
  EXPECT_EQ(first.released, second.released);
}

TEST(Autoplay, IdleNeverHiresAndGoesBankrupt) {
  TempFolder dir;
  CopyShippedData(dir);
  autoplay::PlayOptions options;
  options.folder = dir.path();
  options.strategy = "idle";
  options.skill = "<EASY>";
  GameState final;
  const auto result = autoplay::PlayGame(options, &final);
  EXPECT_TRUE(result.bankrupt);
  EXPECT_TRUE(final.Programmers.empty());
  EXPECT_EQ(final.ProjCount(), 0);
}

// Steady may be told how many weeks of beta-testing to type for every game; only steady, and
// only a whole number it can type.
TEST(Autoplay, SteadyTypesTheTestingWeeksItIsTold) {
  const GameState state;
  const struct {
    const char* name;
    int weeks;  // -1: no such player
  } cases[] = {{"steady", autoplay::kSteadyTestingWeeks},
               {"steady:weeks=12", 12},
               {"steady:weeks=0", 0},
               {"steady:weeks=12:no-testing", 0},
               {"steady:weeks=101", -1},
               {"steady:weeks=-1", -1},
               {"steady:weeks=", -1},
               {"steady:weeks=3x", -1},
               {"planner:weeks=3", -1},
               {"greedy:weeks=3", -1}};
  for (const auto& c : cases) {
    const auto strategy = autoplay::MakeStrategy(c.name);
    if (c.weeks < 0) {
      EXPECT_EQ(strategy, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(strategy, nullptr) << c.name;
    EXPECT_EQ(strategy->BetaWeeks(state, ""), c.weeks) << c.name;
  }
}

// The greedy player keeps two teams busy: nobody sits on a game that waits for a publisher,
// and no more than two projects are worked on at once.
TEST(Autoplay, GreedyMovesTeamsOffGamesWaitingForAPublisher) {
  TempFolder dir;
  CopyShippedData(dir);
  GameState state;
  PrepareGame(state, dir.path(), 5, "<EASY>");
  auto strategy = autoplay::MakeGreedy();
  autoplay::AutoFrontend frontend(state, *strategy);
  InitGame(state, frontend);
  int sawWaiting = 0;
  for (int week = 0; week < 48 * 3; ++week) {
    strategy->PlayWeek(state);
    std::set<int16_t> worked;
    for (const auto* staff : {&state.Programmers, &state.Designers}) {
      for (const StaffMember& member : *staff) {
        const int16_t project = member.Project;
        if (project == 0) continue;
        ASSERT_NE(state.Projects[project].Stage, kStageReady) << "week " << week;
        worked.insert(project);
      }
    }
    EXPECT_LE(worked.size(), 2u) << "week " << week;
    for (int p = 1; p <= state.ProjCount(); ++p)
      sawWaiting += state.Projects[p].Stage == kStageReady;
    if (EndOfTurn(state, frontend) == TurnResult::kBankrupt) break;
  }
  EXPECT_GT(sawWaiting, 0) << "the seed should have had a game waiting for a publisher";
  EXPECT_GT(state.Programmers.size(), 2u) << "the seed should have grown the team";
}

}  // namespace
}  // namespace kbx
