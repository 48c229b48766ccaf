// The texts of the main window's strip of what is coming: the next exhibition, the weeks the
// cash lasts and the week's advice.
#pragma once

#include <optional>
#include <string>

#include "sim/outlook.h"

namespace kbx {

// "Next exhibition: Summer Show, 15-May-1980, in 6 weeks"; with none left this year the text
// says so before naming next year's first.
std::string NextExhibitionText(const std::optional<NextExhibition>& next);

// "Cash lasts about 12 weeks: costs 1050$ a week, sales 60$ a week (last 4 weeks)", or "Cash:
// safe ..." when the sales cover the costs.
std::string RunwayText(const CashRunway& runway);

// The strip's three lines for the game as it stands: the exhibition, the cash and the advice.
struct MainStripTexts {
  std::string exhibition;
  std::string cash;
  std::string advice;
};
MainStripTexts MainStripOf(const GameState& state);

}  // namespace kbx
