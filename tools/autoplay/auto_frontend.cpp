#include "tools/autoplay/auto_frontend.h"

#include <string>

#include "core/selection.h"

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
  if (caption == "Choose testers") return FreeRows(state_, kSelectTesters);
  std::vector<int> all(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) all[i] = static_cast<int>(i);
  return all;
}

}  // namespace kbx::autoplay
