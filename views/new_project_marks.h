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
#include "sim/project_outlook.h"

namespace kbx {

struct NewProjectMarks {
  QualityMark quality;
  std::optional<double> techShareNow;  // nullopt: no technology ceiling to measure against
  // Worked by all the free programmers and designers, shown at the first exhibition after it
  // is ready: the end of its development, and its release after `betaWeeks` of testing.
  std::optional<ReleaseEstimate> developmentEnds;
  std::optional<ReleaseEstimate> release;
  int16_t betaWeeks = 0;
  bool recommendedTesting = false;  // `betaWeeks` are those the help recommends
  int freeTesters = 0;
  std::optional<double> techShareAtRelease;
  std::optional<double> rivalTechShareNow;  // of `rivalGame`, when one is given
  // The bugs it would hold when development ends, with the free programmers on it.
  std::optional<double> bugsAtEnd;
};

// The project as OK would create it, measured on a copy: the game itself is not touched.
// `betaWeeks` is the testing assumed, nullopt for the weeks the help recommends with the free
// testers; `rivalGame` the index in Games of the rival to compare with (the forecast's
// leader), 0 for none.
NewProjectMarks MarksOfNewProject(const GameState& state, const NewProjectInput& input,
                                  std::optional<int16_t> betaWeeks, int16_t rivalGame = 0);

// The lines the window shows.
std::vector<std::string> NewProjectMarkLines(const NewProjectMarks& marks);

}  // namespace kbx
