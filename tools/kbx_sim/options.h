// The command line of kbx-sim.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kbx::simtool {

struct Options {
  std::string skill = "NORMAL";  // EASY, NORMAL or HARD
  uint64_t seed = 1;             // first seed; run r plays seed + r
  int runs = 1;
  int jobs = 0;  // games played at once; 0: one for each core of the machine
  int years = 20;
  std::string strategy = "steady";
  bool testing = true;    // false: the player tests none of its games (--no-testing)
  int testingWeeks = -1;  // the weeks steady types for every game (--testing-weeks); -1: its own
  std::string folder;     // empty: the program's folder, else the source tree's data/
  std::string csv;
  std::string chart;
  std::string journal;  // write the career's journal here (one run only)
  std::string replay;   // play this journal again instead of new games
  bool help = false;
  bool version = false;
};

// Parses the arguments (without the program name). nullopt with `error` set on a wrong
// option or value.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

std::string HelpText();

}  // namespace kbx::simtool
