/*
 * Answers the game's questions for an automatic player. The player and firm names are fixed, and
 * the beta-testing weeks come from the strategy. Any other text question gets back its own default
 * reply.
 */
#include "tools/autoplay/auto_frontend.h"

#include <string>

#include "sim/selection.h"

namespace kbx::autoplay {

// The weeks are turned into text because the game reads them as a typed reply.
std::optional<std::string> AutoFrontend::AskText(Ask kind, std::string_view prompt,
                                                 std::string_view, std::string_view reply) {
  switch (kind) {
    case Ask::kPlayerName:
      return std::string("Robo");
    case Ask::kFirmName:
      return std::string("Autosoft");
    case Ask::kBetaWeeks:
      return std::to_string(strategy_.BetaWeeks(state_, prompt));
    default:
      return std::string(reply);
  }
}

// Answers the caption-free row choice by picking every row 0 to n-1, except for the testers
// question, where only the rows that FreeRows reports for the testers' selection mode are
// returned.
std::vector<int> AutoFrontend::ChooseRows(Ask kind, std::string_view,
                                          const std::vector<std::string>& rows) {
  // Every game is shown at an exhibition; every free tester joins the project in testing.
  if (kind == Ask::kTesters) return FreeRows(state_, kSelectTesters);
  std::vector<int> all(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) all[i] = static_cast<int>(i);
  return all;
}

}  // namespace kbx::autoplay
