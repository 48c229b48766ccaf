// The weekly market at three sizes, with a realistic share of the games still in stock.
// Reported as buyer-game scorings per second: buyers times games in stock, per second.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "bench/bench_games.h"
#include "bench/bench_market.h"
#include "core/game_state.h"
#include "market/sales.h"

namespace kbx {
namespace {

void BM_Sales(benchmark::State& bs) {
  const int games = static_cast<int>(bs.range(0));
  const int inStock = static_cast<int>(bs.range(1));
  GameState s = bench::BenchMarket(games, inStock);
  const int64_t scoringsPerWeek = int64_t{SalesBuyerCount(s)} * inStock;
  for (auto _ : bs) {
    Sales(s);
    benchmark::ClobberMemory();
  }
  bs.counters["buyers"] = SalesBuyerCount(s);
  bs.counters["scorings/s"] = benchmark::Counter(
      static_cast<double>(scoringsPerWeek * bs.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Sales)
    ->Args({100, 30})
    ->Args({1000, 100})
    ->Args({30000, 300})
    ->Unit(benchmark::kMillisecond);

// The version of the scoring a benchmark names (0 portable, 1 AVX2, 2 AVX-512), when this
// processor runs it; a benchmark it cannot run is skipped.
std::optional<ScoringVersion> ScoringHere(benchmark::State& bs) {
  const auto code = static_cast<ScoringCode>(bs.range(0));
  for (const ScoringVersion& v : ScoringVersionsHere())
    if (v.Code() == code) return v;
  bs.SkipWithError("this processor lacks the instruction set");
  return std::nullopt;
}

// The largest market with each version of the scoring, every bug test counting.
void BM_SalesScoring(benchmark::State& bs) {
  const std::optional<ScoringVersion> code = ScoringHere(bs);
  if (!code) return;
  GameState s = bench::BenchMarket(30000, 300);
  const int64_t scoringsPerWeek = int64_t{SalesBuyerCount(s)} * 300;
  for (auto _ : bs) {
    Sales(s, *code);
    benchmark::ClobberMemory();
  }
  bs.counters["scorings/s"] = benchmark::Counter(
      static_cast<double>(scoringsPerWeek * bs.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SalesScoring)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The week's market of a late game with each version of the scoring: the shipped tuning, as
// a player without AVX-512 meets it.
void BM_SalesLateGame(benchmark::State& bs) {
  const std::optional<ScoringVersion> code = ScoringHere(bs);
  if (!code) return;
  const GameState late = bench::SteadyEasyState(19);
  for (auto _ : bs) {
    bs.PauseTiming();
    GameState s = late;
    bs.ResumeTiming();
    Sales(s, *code);
    benchmark::ClobberMemory();
  }
  bs.counters["buyers"] = SalesBuyerCount(late);
}
BENCHMARK(BM_SalesLateGame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kbx
