#include "sim/bug_outlook.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/staff.h"
#include "sim/development.h"
#include "sim/hiring.h"
#include "sim/selection.h"
#include "sim/staff_yield.h"

namespace kbx {

namespace {

// One stretch of programming up to `cap`, played week by week as the development step plays
// it with each programmer's average: over the cap (or, under contract, on it) he stops there
// and makes no bugs that week. `strict`: only passing the cap stops (before announcement).
// False when the stretch would take too long.
bool ProgramUpTo(const Tuning& tuning, int64_t& done, int64_t cap, bool strict,
                 const std::vector<int16_t>& programmers, double& bugs) {
  if (done >= cap) return true;
  int64_t pace = 0;
  for (int16_t skill : programmers) pace += std::max<int16_t>(skill, 0);
  if (pace <= 0 || (cap - done) / pace > kLongestBugEstimate) return false;
  while (done < cap) {
    for (int16_t skill : programmers) {
      done += std::max<int16_t>(skill, 0);
      if (strict ? done > cap : done >= cap) {
        done = cap;
        continue;
      }
      bugs += BugsMadeAWeek(tuning, skill);
    }
  }
  return true;
}

}  // namespace

std::vector<int16_t> TeamSkills(const GameState& state, int mode, int16_t project) {
  const std::vector<StaffMember>& staff = mode == kSelectProgrammers ? state.Programmers
                                          : mode == kSelectDesigners ? state.Designers
                                                                     : state.Testers;
  std::vector<int16_t> skills;
  for (const StaffMember& member : staff)
    if (member.Project == project) skills.push_back(member.Skill);
  return skills;
}

std::optional<double> BugsWhenDeveloped(const GameState& state, const Project& project,
                                        const std::vector<int16_t>& programmers) {
  double bugs = project.Bugs;
  int64_t done = project.PrgDone;
  switch (project.Stage) {
    case kStageDeveloping:
    case kStageReady:
      if (!ProgramUpTo(state.tuning, done, PrgAnnounceCap(state, project), true, programmers, bugs))
        return std::nullopt;
      done = std::max<int64_t>(done, PrgAnnounceCap(state, project));
      [[fallthrough]];
    case kStageContract:
      if (!ProgramUpTo(state.tuning, done, project.PrgNeeded, false, programmers, bugs))
        return std::nullopt;
      return bugs;
    default:
      return bugs;
  }
}

double BugsAfterTesting(const Tuning& tuning, double bugs, const std::vector<int16_t>& testers,
                        int32_t weeks) {
  double removed = 0;
  for (int16_t skill : testers) removed += BugsRemovedAWeek(tuning, skill);
  if (weeks <= 0 || removed <= 0) return std::max(bugs, 0.0);
  // Bugs never fall below 0, so the weeks beyond the last bug remove nothing.
  return std::max(bugs - removed * weeks, 0.0);
}

int32_t TestingWeeksFor(int16_t typed) { return typed > 0 ? typed + 1 : 0; }

double BugsWanted(const Tuning& tuning) {
  if (!(tuning.BugsMod > 0) || !(tuning.SBugs > 0)) return std::numeric_limits<double>::infinity();
  return -std::log(kBugFactorWanted) / static_cast<double>(tuning.BugsMod);
}

int16_t RecommendedTestingWeeks(const Tuning& tuning, double bugs,
                                const std::vector<int16_t>& testers) {
  const double wanted = BugsWanted(tuning);
  if (testers.empty() || bugs <= wanted) return 0;
  for (int16_t typed = 1; typed < kLongestRecommendedTesting; ++typed)
    if (BugsAfterTesting(tuning, bugs, testers, TestingWeeksFor(typed)) <= wanted) return typed;
  return kLongestRecommendedTesting;
}

}  // namespace kbx
