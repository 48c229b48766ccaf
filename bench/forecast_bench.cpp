// The sales forecast at the largest market, and the statistics window's data after twenty
// years of history.
#include <benchmark/benchmark.h>

#include "bench/bench_market.h"
#include "core/game_state.h"
#include "core/statistics.h"
#include "market/forecast.h"
#include "tools/autoplay/play_game.h"

namespace kbx {
namespace {

// The largest market: 30000 games, `inStock` of them spread over it with copies enough that
// nothing sells out. Tuning in the range of the normal difficulty.
GameState LargestMarket(int inStock) {
  constexpr int kGames = kMaxGames;
  GameState s;
  s.rng.Seed(12345);
  s.MaxTech = 400;
  Tuning& t = s.tuning;
  t.NPeople = 5;
  t.MinPrice = 20;
  t.MaxPrice = 60;
  t.SGenre = 2;
  t.SRepPub = 2;
  t.SPrice = 3;
  t.SQual = 2;
  t.STech = 3;
  t.SBugs = 2;
  t.SRating = 1;
  Random r(99);
  for (int p = 1; p <= kPublisherCount; ++p) s.Publishers[p] = {"P", r.RF(), 30000};
  s.Games.reserve(kGames + 1);
  for (int k = 1; k <= kGames; ++k) s.Games.push_back(bench::RandomGame(r, s.MaxTech, 20, 60));
  for (int i = 0; i < inStock; ++i) {
    const int k = kGames - static_cast<int>(static_cast<int64_t>(i) * kGames / inStock);
    s.Games[k].Circulation = 1'000'000'000;
  }
  return s;
}

void BM_ForecastLargestMarket(benchmark::State& bs) {
  const GameState s = LargestMarket(300);
  int32_t buyers = 0;
  for (auto _ : bs) {
    const SalesForecast forecast = ForecastSales(s);
    buyers = forecast.buyers;
    benchmark::DoNotOptimize(forecast.own.size());
  }
  bs.counters["buyers"] = buyers;
  bs.counters["in stock"] = 300;
}
BENCHMARK(BM_ForecastLargestMarket)->Unit(benchmark::kMillisecond);

// What the statistics window draws, from the history of a steady game of twenty years.
void BM_StatisticsAfterTwentyYears(benchmark::State& bs) {
  autoplay::PlayOptions options;
  options.folder = KBX_DATA_DIR;
  options.skill = "<EASY>";
  options.seed = 3;
  GameState s;
  autoplay::PlayGame(options, &s);
  size_t lines = 0;
  for (auto _ : bs) {
    const Statistics stats = BuildStatistics(s);
    lines = stats.games.size();
    benchmark::DoNotOptimize(stats.cash.data());
  }
  bs.counters["weeks"] = static_cast<double>(s.history.weeks.size());
  bs.counters["games"] = static_cast<double>(lines);
}
BENCHMARK(BM_StatisticsAfterTwentyYears)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kbx
