// The buyers' marks a new project is measured by, shown in the new-project window before the
// money is spent: the quality at which its game passes every buyer's quality test, and the
// share of buyers its technology passes now and in the week it would be released.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "sim/new_project.h"
#include "sim/outlook.h"

namespace kbx {

struct NewProjectMarks {
  QualityMark quality;
  std::optional<double> techShareNow;  // nullopt: no technology ceiling to measure against
  // At the pace of the whole staff, shown at the first exhibition after it is ready.
  std::optional<ReleaseEstimate> release;
  std::optional<double> techShareAtRelease;
  std::optional<double> rivalTechShareNow;  // of `rivalGame`, when one is given
  // The bugs it would hold when development ends, with the free programmers on it.
  std::optional<double> bugsAtEnd;
};

// The project as OK would create it, measured on a copy: the game itself is not touched.
// `betaWeeks` is the testing assumed; `rivalGame` the index in Games of the rival to compare
// with (the forecast's leader), 0 for none.
NewProjectMarks MarksOfNewProject(const GameState& state, const NewProjectInput& input,
                                  int16_t betaWeeks, int16_t rivalGame = 0);

// The lines the window shows.
std::vector<std::string> NewProjectMarkLines(const NewProjectMarks& marks, int16_t betaWeeks);

}  // namespace kbx
