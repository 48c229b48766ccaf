// Whole games the benchmarks start from, played by the automatic player on the shipped data.
#pragma once

#include "core/game_state.h"
#include "tools/autoplay/play_game.h"

namespace kbx::bench {

// How a steady firm plays on EASY from seed 3, a seed whose firm survives the twenty years.
inline autoplay::PlayOptions SteadyEasyGame(int years = 20) {
  autoplay::PlayOptions options;
  options.folder = KBX_DATA_DIR;
  options.skill = "<EASY>";
  options.seed = 3;
  options.years = years;
  return options;
}

// The state that game reaches after `years` years.
inline GameState SteadyEasyState(int years = 20) {
  GameState s;
  autoplay::PlayGame(SteadyEasyGame(years), &s);
  return s;
}

}  // namespace kbx::bench
