/*
 * Turns a hiring candidate into a HireYield and then into the lines shown under him.
 * YieldOfCandidate first gets the skill range his fee and wage allow. It then computes his weekly
 * cost and the work and bugs at both ends of that range. Work is read as bugs removed for testers
 * and as points for anyone else. HireYieldLines formats the result, putting "cannot estimate" in
 * place of each figure that is missing.
 */
#include "views/hire_yield.h"

#include "core/numbers.h"
#include "sim/selection.h"
#include "sim/staff_yield.h"

namespace kbx {

namespace {

// "40 to 60", or "50" when both ends read the same.
std::string RangeText(double low, double high, int decimals) {
  // Both ends are compared after rounding, so 49.96 and 50.04 at one decimal both read "50.0" and
  // are shown once.
  const std::string a = DecimalText(low, decimals), b = DecimalText(high, decimals);
  return a == b ? a : a + " to " + b;
}

}  // namespace

std::optional<double> HireYield::PerDollar() const {
  // The middle is given only when both ends are known: 0.4 and 0.6 points per dollar rank as 0.5.
  if (!perDollarLow || !perDollarHigh) return std::nullopt;
  return (*perDollarLow + *perDollarHigh) / 2;
}

std::optional<HireYield> YieldOfCandidate(const Tuning& tuning, int kind, const Candidate& c) {
  const std::optional<SkillRange> skills = CandidateSkills(tuning, kind, c);
  if (!skills) return std::nullopt;
  HireYield y;
  y.skills = *skills;
  y.wage = c.Pay;
  y.runningCost = tuning.Maintenance;
  y.weeklyCost = WeeklyCostOfHire(tuning, c.Pay);
  // Testers' work is bugs removed and everyone else's is points; only programmers also get a bug
  // figure below.
  if (kind == kSelectTesters) {
    y.workLow = BugsRemovedAWeek(tuning, skills->low);
    y.workHigh = BugsRemovedAWeek(tuning, skills->high);
  } else {
    y.workLow = PointsAWeek(skills->low);
    y.workHigh = PointsAWeek(skills->high);
  }
  if (kind == kSelectProgrammers) {
    // The low bug figure comes from the high skill, so bugsLow ≤ bugsHigh and the range still
    // reads lowest first.
    y.bugsLow = BugsMadeAWeek(tuning, skills->high);
    y.bugsHigh = BugsMadeAWeek(tuning, skills->low);
  }
  // Per-dollar figures exist only when a weekly cost was worked out, so there is never a division
  // by a missing cost.
  if (y.weeklyCost) {
    y.perDollarLow = y.workLow / *y.weeklyCost;
    y.perDollarHigh = y.workHigh / *y.weeklyCost;
  }
  return y;
}

std::vector<std::string> HireYieldLines(const std::optional<HireYield>& yield, int kind) {
  if (!yield) return {"Cost and work: cannot estimate (skill not known)"};
  const HireYield& y = *yield;
  std::vector<std::string> lines;
  if (y.weeklyCost)
    lines.push_back(CashText(*y.weeklyCost) + " a week (wage " + CashText(y.wage) + " + " +
                    CashText(y.runningCost) + ")");
  else
    lines.push_back("Weekly cost: cannot estimate");

  if (kind == kSelectTesters)
    lines.push_back(RangeText(y.workLow, y.workHigh, 1) + " bugs removed a week");
  else if (kind == kSelectProgrammers)
    lines.push_back(RangeText(y.workLow, y.workHigh, 0) + " points, " +
                    RangeText(y.bugsLow, y.bugsHigh, 1) + " bugs/wk");
  else
    lines.push_back(RangeText(y.workLow, y.workHigh, 0) + " points a week");

  if (!y.perDollarLow || !y.perDollarHigh) {
    lines.push_back("Per dollar: cannot estimate");
  } else if (kind == kSelectTesters) {
    // A tester's bugs per dollar are tiny, so they are scaled to 100$: 0.012 a dollar reads "1.2
    // bugs per 100$".
    lines.push_back(RangeText(*y.perDollarLow * 100, *y.perDollarHigh * 100, 1) + " bugs per 100$");
  } else {
    lines.push_back(RangeText(*y.perDollarLow, *y.perDollarHigh, 2) + " points per $");
  }
  return lines;
}

}  // namespace kbx
