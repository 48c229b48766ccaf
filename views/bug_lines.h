// The bugs a project carries and will carry, as the windows show them: the project window's
// line, the panel beside the beta-testing question and the new-project window's mark.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace kbx {

// "Bugs: 12 so far, about 30 when development ends" for a project in development (with the
// programmers on it now), "Bugs: 12 so far, about 4 at release" in testing (with its testers
// and the weeks left).
std::string ProjectBugsLine(const GameState& state, int16_t project);

// The project the beta-testing question asks about: the one in testing, with no weeks set,
// whose name the prompt carries (the latest when two share it); 0 when none.
int16_t BetaTestingProject(const GameState& state, std::string_view prompt);

// The panel beside the beta-testing question for `reply` as typed so far: the bugs now, the
// free testers, and the bugs expected at release after the weeks typed with all of them.
std::string BetaTestingPanel(const GameState& state, int16_t project, std::string_view reply);

// The new-project window's mark: the bugs the free programmers would leave in it.
std::string NewProjectBugsLine(const std::optional<double>& bugsAtEnd);

}  // namespace kbx
