// The cash of every run against time, drawn as a PNG without a display.
#pragma once

#include <string>
#include <vector>

#include "tools/autoplay/play_game.h"

namespace kbx::simtool {

// Needs a QApplication. False with `error` set when the picture cannot be written.
bool DrawCashChart(const std::string& path, const std::string& title,
                   const std::vector<autoplay::PlayResult>& results, std::string& error);

}  // namespace kbx::simtool
