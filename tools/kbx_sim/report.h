// What kbx-sim prints and writes about the games it played.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/autoplay/play_game.h"

namespace kbx::simtool {

// One line per run: seed, how it ended, cash, games released, best game.
std::string RunLine(const autoplay::PlayResult& result);

// Share of runs that reached the Hall of Fame year, median and spread of the final cash.
std::string Summary(const std::vector<autoplay::PlayResult>& results);

// seed,week,cash, the date, the market and the week's budget rows for every week of every
// run's history. False when the file cannot be written.
bool WriteCsv(const std::string& path, const std::vector<autoplay::PlayResult>& results,
              std::string& error);

}  // namespace kbx::simtool
