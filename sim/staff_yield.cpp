#include "sim/staff_yield.h"

#include <algorithm>
#include <cmath>

namespace kbx {

double MeanRounded(double low, double high) {
  if (!std::isfinite(low) || !std::isfinite(high)) return 0;
  if (!(high > low)) return std::nearbyint(low);
  // Over a wide span the rounding no longer matters.
  if (high - low > 1e6) return (low + high) / 2;
  // round(x) is k on [k - 1/2, k + 1/2): weigh each k by the part of [low, high) it covers.
  // The ends of those pieces have no width, so halves to even change nothing here.
  double sum = 0;
  for (double k = std::floor(low + 0.5); k - 0.5 < high; k += 1) {
    const double from = std::max(low, k - 0.5), to = std::min(high, k + 0.5);
    if (to > from) sum += k * (to - from);
  }
  return sum / (high - low);
}

double PointsAWeek(int16_t skill) { return skill; }

double BugsMadeAWeek(const Tuning& tuning, int16_t skill) {
  const double chance = std::clamp((100.0 - skill) / 100.0, 0.0, 1.0);
  const double m = tuning.PrgBugsMod;
  return chance * MeanRounded(std::min(0.5 * m, 1.5 * m), std::max(0.5 * m, 1.5 * m));
}

double BugsRemovedAWeek(const Tuning& tuning, int16_t skill) {
  const double chance = std::clamp(skill / 100.0, 0.0, 1.0);
  const double q = tuning.QABugsMod;
  return chance * MeanRounded(std::min(0.0, q), std::max(0.0, q));
}

std::optional<int32_t> WeeklyCostOfHire(const Tuning& tuning, int32_t wage) {
  const int64_t cost = static_cast<int64_t>(wage) + tuning.Maintenance;
  if (cost <= 0 || cost > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(cost);
}

}  // namespace kbx
