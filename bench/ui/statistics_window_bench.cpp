// Opening the statistics window on twenty years of history, offscreen: the whole window with
// its four charts built and laid out.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "bench/bench_games.h"
#include "core/game_state.h"
#include "ui/statistics_form.h"

namespace kbx {
namespace {

// Answers nothing: the statistics window asks no question while it opens.
class SilentFrontend : public Frontend {
 public:
  void Message(std::string_view, std::string_view, Icon) override {}
  bool Confirm(Ask, std::string_view, std::string_view, Buttons) override { return false; }
  std::optional<std::string> AskText(Ask, std::string_view, std::string_view,
                                     std::string_view) override {
    return std::nullopt;
  }
  std::vector<int> ChooseRows(Ask, std::string_view, const std::vector<std::string>&) override {
    return {};
  }
  bool Offer(const OfferTerms&) override { return false; }
  void ShowMagazine(std::string_view) override {}
  void ShowDate(std::string_view) override {}
  void ShowCash(std::string_view) override {}
  void ShowCaption(std::string_view) override {}
  void BeginWait() override {}
  void EndWait() override {}
  void Repaint() override {}
};

void BM_OpenStatisticsAfterTwentyYears(benchmark::State& bs) {
  GameState s = bench::SteadyEasyState();
  SilentFrontend frontend;
  for (auto _ : bs) {
    ui::StatisticsForm form(s, frontend);
    form.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(form.isVisible());
  }
  bs.counters["weeks"] = static_cast<double>(s.history.weeks.size());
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
