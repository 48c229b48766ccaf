// Many whole games played side by side on the cores of the machine.
#pragma once

#include <functional>
#include <vector>

#include "tools/autoplay/play_game.h"

namespace kbx::autoplay {

// The cores of this machine (at least 1): the default number of jobs.
int AllCores();

// Plays every run with PlayGame, `jobs` games at a time (at least 1). The results come back in
// the order of `runs`, the same for any number of jobs: each game has its own state and its
// own seed. `done`, when given, is called on the playing thread as each game ends, at most one
// call at a time, with that game's result (it may trim it). The first game that throws stops
// the rest and its exception is thrown here once every job has stopped.
std::vector<PlayResult> PlayGames(const std::vector<PlayOptions>& runs, int jobs,
                                  const std::function<void(PlayResult&)>& done = {});

}  // namespace kbx::autoplay
