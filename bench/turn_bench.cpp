// A whole weekly turn: at the largest market the game allows, and in a realistic late game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "bench/bench_games.h"
#include "bench/bench_market.h"
#include "core/tuning.h"
#include "files/journal_file.h"
#include "sim/journaling.h"
#include "sim/new_game.h"
#include "sim/turn.h"
#include "tools/autoplay/auto_frontend.h"
#include "tools/autoplay/play_game.h"
#include "tools/autoplay/strategy.h"

namespace kbx {
namespace {

// The shipped data, read only: the simulator's state never writes the Hall of Fame.
GameState NewNormalGame(uint64_t seed, autoplay::Strategy& strategy) {
  GameState s;
  s.session.folder = KBX_DATA_DIR;
  s.rng.Seed(seed);
  s.session.skillOverride = "<NORMAL>";
  s.session.writeHallOfFame = false;
  autoplay::AutoFrontend frontend(s, strategy);
  InitGame(s, frontend);
  return s;
}

// 30000 games on the market, 300 of them in stock, the NORMAL tuning.
void BM_TurnLargestMarket(benchmark::State& bs) {
  auto idle = autoplay::MakeIdle();
  GameState s = NewNormalGame(5, *idle);
  s.CurCash = 2'000'000'000;
  s.Games.reserve(kMaxGames + 1);
  Random r(7);
  for (int k = 1; k <= kMaxGames; ++k) {
    MarketGame g = bench::RandomGame(r, s.MaxTech, s.tuning.MinPrice, s.tuning.MaxPrice);
    g.Circulation = k % 100 == 0 ? 1'000'000'000 : 0;
    s.Games.push_back(g);
  }
  s.tuning.NGFreq = 0;  // the market is full: no room for a rival release
  s.curDate = {2, 1990, 1};
  autoplay::AutoFrontend frontend(s, *idle);
  for (auto _ : bs) {
    benchmark::DoNotOptimize(EndOfTurn(s, frontend));
    if (s.curDate.Week == 4) s.curDate.Week = 1;  // never reach the new month's column
  }
}
BENCHMARK(BM_TurnLargestMarket)->Unit(benchmark::kMillisecond);

// A copy of `late` as a game in progress holds it. A copied history has no room left to grow,
// while a game in progress has the room its doubling left: without it every turn here would
// copy nineteen years of history.
GameState GameInProgress(const GameState& late) {
  GameState s = late;
  s.session.history.weeks.reserve(2 * s.session.history.weeks.size());
  s.session.history.games.reserve(2 * s.session.history.games.size());
  return s;
}

// The state a steady player reaches in the twentieth year, one turn at a time.
void BM_TurnLateGame(benchmark::State& bs) {
  const GameState late = bench::SteadyEasyState(19);
  auto steady = autoplay::MakeSteady();
  // The week's game lives until the next week's pause: throwing it away is not the turn's cost.
  std::unique_ptr<GameState> s;
  std::unique_ptr<autoplay::AutoFrontend> frontend;
  for (auto _ : bs) {
    bs.PauseTiming();
    frontend.reset();
    s = std::make_unique<GameState>(GameInProgress(late));
    frontend = std::make_unique<autoplay::AutoFrontend>(*s, *steady);
    bs.ResumeTiming();
    benchmark::DoNotOptimize(EndOfTurn(*s, *frontend));
  }
  int inStock = 0;
  for (int k = 1; k <= late.GameCount(); ++k) inStock += late.Games[k].Circulation > 0;
  bs.counters["games"] = late.GameCount();
  bs.counters["inStock"] = inStock;
}
BENCHMARK(BM_TurnLateGame)->Unit(benchmark::kMicrosecond);

// The same turn issued to the career's journal: the end of the week written down with the
// answers of the turn and the week's digest. Against BM_TurnLateGame it is the journal's cost.
void BM_TurnLateGameJournaled(benchmark::State& bs) {
  const GameState late = bench::SteadyEasyState(19);
  auto steady = autoplay::MakeSteady();
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("kbx-bench-" + std::to_string(getpid()) + ".journal");
  // As above; closing the journal (once a career, not once a week) stays out of the timing too.
  std::unique_ptr<GameState> s;
  std::unique_ptr<autoplay::AutoFrontend> frontend;
  std::unique_ptr<Journaling> journal;
  for (auto _ : bs) {
    bs.PauseTiming();
    journal.reset();
    frontend.reset();
    std::filesystem::remove(path);
    s = std::make_unique<GameState>(GameInProgress(late));
    frontend = std::make_unique<autoplay::AutoFrontend>(*s, *steady);
    journal = std::make_unique<Journaling>(
        *s, *frontend, [&](const GameState&) { return path; }, "bench");
    journal->StartFromSave(0);
    bs.ResumeTiming();
    benchmark::DoNotOptimize(journal->Issue(EndWeekCommand{}));
  }
  journal.reset();
  std::filesystem::remove(path);
}
BENCHMARK(BM_TurnLateGameJournaled)->Unit(benchmark::kMicrosecond);

// The digest the journal writes after a late-game week: most of the journal's cost.
void BM_WeekDigestLateGame(benchmark::State& bs) {
  const GameState late = bench::SteadyEasyState(19);
  for (auto _ : bs) benchmark::DoNotOptimize(DigestOf(late));
}
BENCHMARK(BM_WeekDigestLateGame)->Unit(benchmark::kMicrosecond);

// One steady game of twenty years, from the new game to the Hall of Fame year.
void BM_SteadyGameOfTwentyYears(benchmark::State& bs) {
  const autoplay::PlayOptions options = bench::SteadyEasyGame();
  int weeks = 0;
  for (auto _ : bs) {
    const autoplay::PlayResult result = autoplay::PlayGame(options);
    weeks = result.weeks;
  }
  bs.counters["weeks"] = weeks;
}
BENCHMARK(BM_SteadyGameOfTwentyYears)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same game played by the planner, which reads the buyers' marks and forecasts every offer.
void BM_PlannerGameOfTwentyYears(benchmark::State& bs) {
  autoplay::PlayOptions options = bench::SteadyEasyGame();
  options.strategy = "planner";
  int weeks = 0;
  for (auto _ : bs) {
    const autoplay::PlayResult result = autoplay::PlayGame(options);
    weeks = result.weeks;
  }
  bs.counters["weeks"] = weeks;
}
BENCHMARK(BM_PlannerGameOfTwentyYears)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace kbx
