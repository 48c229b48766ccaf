// Games played side by side come back exactly as one job plays them, in the order of the runs.
#include "tools/autoplay/play_many.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kbx {
namespace {

// Builds `count` runs that vary both skill and player: even r is Hard and odd r is Easy, every
// third r from 0 is greedy, and each seed is 100 + r. For example, r = 3 gives Easy, greedy, seed
// 103.
std::vector<autoplay::PlayOptions> Runs(int count) {
  std::vector<autoplay::PlayOptions> runs;
  for (int r = 0; r < count; ++r) {
    autoplay::PlayOptions play;
    play.folder = KBX_DATA_DIR;  // read only: a played game never writes its folder
    play.skill = r % 2 == 0 ? "<HARD>" : "<EASY>";
    play.strategy = r % 3 == 0 ? "greedy" : "steady";
    play.seed = 100 + static_cast<uint64_t>(r);
    play.years = 2;
    runs.push_back(play);
  }
  return runs;
}

// Everything kbx-sim prints, writes to its CSV file or draws, for one run.
std::string Outcome(const autoplay::PlayResult& r) {
  // Joins every field in a fixed order into one string, so a single EXPECT_EQ compares a whole run
  // and a failure prints both runs.
  std::string text = std::to_string(r.seed) + " " + std::to_string(r.bankrupt) + " " +
                     std::to_string(r.reachedHallOfFame) + " " + std::to_string(r.weeks) + " " +
                     std::to_string(r.end.Year) + "/" + std::to_string(r.end.Month) + "/" +
                     std::to_string(r.end.Week) + " " + std::to_string(r.cash) + " " +
                     std::to_string(r.released) + " " + std::to_string(r.bestTakings) + " " +
                     std::to_string(r.bestStars) + " |";
  // Each week adds its cash and games in stock, then the weekly sales of each of that week's
  // games.
  for (const HistoryWeek& w : r.history.weeks) {
    text += " " + std::to_string(w.cash) + "/" + std::to_string(w.gamesInStock);
    for (const HistoryGame& g : r.history.GamesOf(w)) text += "," + std::to_string(g.weekSales);
  }
  return text;
}

// One job, with a callback that must fire once per run, sets the reference results. Each later job
// count, including 8 for five runs, must return the same outcomes at the same indices.
TEST(PlayGames, AnyNumberOfJobsGivesOneJobsResultsInOrder) {
  const std::vector<autoplay::PlayOptions> runs = Runs(5);
  int calls = 0;
  const auto single = autoplay::PlayGames(runs, 1, [&calls](autoplay::PlayResult&) { ++calls; });
  EXPECT_EQ(calls, 5);
  ASSERT_EQ(single.size(), runs.size());
  for (size_t r = 0; r < runs.size(); ++r) EXPECT_EQ(single[r].seed, runs[r].seed);
  for (int jobs : {2, 3, 8}) {
    SCOPED_TRACE(testing::Message() << jobs << " jobs");
    const auto side = autoplay::PlayGames(runs, jobs);
    ASSERT_EQ(side.size(), single.size());
    for (size_t r = 0; r < runs.size(); ++r) EXPECT_EQ(Outcome(side[r]), Outcome(single[r]));
  }
  // An empty list of runs gives an empty result, whatever the job count.
  EXPECT_TRUE(autoplay::PlayGames({}, 4).empty());
  EXPECT_GE(autoplay::AllCores(), 1);
}

TEST(PlayGames, AFailingGameStopsTheRunsAndIsReported) {
  std::vector<autoplay::PlayOptions> runs = Runs(4);
  // With one job and with three, the bad run must raise an exception out of PlayGames rather than
  // be dropped from the results.
  runs[2].strategy = "no such player";  // PlayGame refuses it
  for (int jobs : {1, 3}) {
    SCOPED_TRACE(testing::Message() << jobs << " jobs");
    EXPECT_THROW(autoplay::PlayGames(runs, jobs), std::exception);
  }
}

}  // namespace
}  // namespace kbx
