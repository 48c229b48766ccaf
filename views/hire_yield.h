// What a candidate of the hiring window would cost and give a week, for the skills his fee and
// wage allow: the weekly cost he adds (his wage and the running cost of one more person), the
// points and bugs a week of those skills under the difficulty's tuning, and the points (a
// tester's bugs removed) per dollar of that cost, so that two candidates compare at a glance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "views/skill_estimate.h"

namespace kbx {

struct HireYield {
  SkillRange skills;
  int32_t wage = 0;
  int32_t runningCost = 0;            // Maintenance: what one more person adds
  std::optional<int32_t> weeklyCost;  // wage + running cost; nullopt when not above 0
  // A week's work over the skill range, lowest to highest: points for a programmer or a
  // designer, bugs removed for a tester.
  double workLow = 0, workHigh = 0;
  // Bugs a programmer makes a week; the most skilled make the fewest.
  double bugsLow = 0, bugsHigh = 0;
  // The work a week per dollar of weekly cost; nullopt when the cost is not known.
  std::optional<double> perDollarLow, perDollarHigh;

  // The middle of the range per dollar, by which a player ranks candidates.
  std::optional<double> PerDollar() const;
};

// Candidate `c` of the pool `kind` (kSelectProgrammers, kSelectDesigners or kSelectTesters);
// nullopt when his money allows no skill.
std::optional<HireYield> YieldOfCandidate(const Tuning& tuning, int kind, const Candidate& c);

// The lines the hiring window shows under a candidate: his weekly cost, his week's work and
// his work per dollar; "cannot estimate" where a figure cannot be worked out.
std::vector<std::string> HireYieldLines(const std::optional<HireYield>& yield, int kind);

}  // namespace kbx
