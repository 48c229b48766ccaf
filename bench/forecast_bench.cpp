// The sales forecast at the largest market, and the statistics window's data after twenty
// years of history.
#include <benchmark/benchmark.h>

#include "bench/bench_games.h"
#include "bench/bench_market.h"
#include "core/game_state.h"
#include "market/forecast.h"
#include "views/statistics.h"

namespace kbx {
namespace {

void BM_ForecastLargestMarket(benchmark::State& bs) {
  const GameState s = bench::BenchMarket(kMaxGames, 300);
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

// The forecast as a player opens it in the twentieth year of a steady game.
void BM_ForecastLateGame(benchmark::State& bs) {
  const GameState s = bench::SteadyEasyState(19);
  for (auto _ : bs) {
    const SalesForecast forecast = ForecastSales(s);
    benchmark::DoNotOptimize(forecast.own.size());
  }
}
BENCHMARK(BM_ForecastLateGame)->Unit(benchmark::kMillisecond);

// What the statistics window draws, from the history of a steady game of twenty years.
void BM_StatisticsAfterTwentyYears(benchmark::State& bs) {
  const GameState s = bench::SteadyEasyState();
  size_t lines = 0;
  for (auto _ : bs) {
    const Statistics stats = BuildStatistics(s);
    lines = stats.games.size();
    benchmark::DoNotOptimize(stats.cash.data());
  }
  bs.counters["weeks"] = static_cast<double>(s.session.history.weeks.size());
  bs.counters["games"] = static_cast<double>(lines);
}
BENCHMARK(BM_StatisticsAfterTwentyYears)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kbx
