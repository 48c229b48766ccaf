#include "tools/autoplay/auto_frontend.h"

#include <string>

namespace kbx::autoplay {

std::optional<std::string> AutoFrontend::AskText(std::string_view prompt, std::string_view,
                                                 std::string_view reply) {
  if (prompt == "Enter your name:") return std::string("Robo");
  if (prompt == "Enter firm name:") return std::string("Autosoft");
  if (prompt.find("beta-testing") != std::string_view::npos)
    return std::to_string(strategy_.BetaWeeks(state_));
  return std::string(reply);
}

std::vector<int> AutoFrontend::ChooseRows(std::string_view caption,
                                          const std::vector<std::string>& rows) {
  // Every game is shown at an exhibition; every free tester joins the project in testing.
  std::vector<int> chosen;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const bool occupied = rows[static_cast<size_t>(i)].ends_with(" (Occupied)");
    if (caption == "Select games" || !occupied) chosen.push_back(i);
  }
  return chosen;
}

}  // namespace kbx::autoplay
