// Opening the statistics window on twenty years of history, offscreen: the whole window with
// its four charts built and laid out.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "bench/bench_games.h"
#include "core/game_state.h"
#include "tools/autoplay/auto_frontend.h"
#include "tools/autoplay/strategy.h"
#include "ui/statistics_form.h"

namespace kbx {
namespace {

void BM_OpenStatisticsAfterTwentyYears(benchmark::State& bs) {
  GameState s = bench::SteadyEasyState();
  // The statistics window asks no question while it opens; an idle player answers none.
  const auto idle = autoplay::MakeIdle();
  autoplay::AutoFrontend frontend(s, *idle);
  for (auto _ : bs) {
    ui::StatisticsForm form(s, frontend);
    form.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(form.isVisible());
  }
  bs.counters["weeks"] = static_cast<double>(s.session.history.weeks.size());
}
BENCHMARK(BM_OpenStatisticsAfterTwentyYears)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kbx

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
