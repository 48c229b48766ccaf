// The benchmarks' start: KBX_SCORING chooses the version of the market's scoring that the
// benchmarks of whole weeks, forecasts and turns use, as it does in the game.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

#include "market/scoring_choice.h"

int main(int argc, char** argv) {
  std::string error;
  const auto scoring = kbx::ScoringFromEnvironment(error);
  if (!scoring) {
    std::cerr << "kbx_bench: " << error << "\n";
    return 2;
  }
  kbx::UseScoring(*scoring);
  benchmark::AddCustomContext("scoring", std::string(scoring->Name()));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
