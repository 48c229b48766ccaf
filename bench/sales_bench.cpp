// The weekly market at three sizes, with a realistic share of the games still in stock.
// Reported as buyer-game scorings per second: buyers times games in stock, per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/bench_market.h"
#include "core/game_state.h"
#include "market/sales.h"

namespace kbx {
namespace {

// A long-running game: `games` on the market, of which `inStock` (spread over the market,
// most of them recent) still have copies. Tuning in the range of the normal difficulty.
GameState BenchMarket(int games, int inStock) {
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
  s.Games.reserve(games + 1);
  for (int k = 1; k <= games; ++k) {
    s.Games.push_back(bench::RandomGame(r, s.MaxTech, 20, 60));
  }
  // Copies enough for every benchmark run: nothing sells out, so each call does equal work.
  for (int i = 0; i < inStock; ++i) {
    const int k = games - static_cast<int>(static_cast<int64_t>(i) * games / inStock);
    s.Games[k].Circulation = 1'000'000'000;
  }
  return s;
}

void BM_Sales(benchmark::State& bs) {
  const int games = static_cast<int>(bs.range(0));
  const int inStock = static_cast<int>(bs.range(1));
  GameState s = BenchMarket(games, inStock);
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

// The largest market with each version of the scoring: 0 portable, 1 AVX2, 2 AVX-512.
void BM_SalesScoring(benchmark::State& bs) {
  const auto code = static_cast<ScoringCode>(bs.range(0));
  const std::vector<ScoringCode> here = ScoringCodesHere();
  if (std::find(here.begin(), here.end(), code) == here.end()) {
    bs.SkipWithError("this processor lacks the instruction set");
    return;
  }
  GameState s = BenchMarket(30000, 300);
  const int64_t scoringsPerWeek = int64_t{SalesBuyerCount(s)} * 300;
  for (auto _ : bs) {
    Sales(s, code);
    benchmark::ClobberMemory();
  }
  bs.counters["scorings/s"] = benchmark::Counter(
      static_cast<double>(scoringsPerWeek * bs.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SalesScoring)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kbx
