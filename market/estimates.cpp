#include "market/estimates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "market/buyer_tests.h"

namespace kbx {

namespace {

constexpr double kFractions = 16777216.0;  // 2^24 thresholds k / 2^24

// The share of the fractions k / 2^24 for which k is at most `highest` (a real number).
double ShareAtMost(double highest) {
  const double count = std::floor(highest) + 1;
  return std::clamp(count, 0.0, kFractions) / kFractions;
}

}  // namespace

std::optional<double> TechnologyPassShare(int16_t tech, int16_t maxTech) {
  if (maxTech <= 0) return std::nullopt;
  // A threshold passes when it is at most the edge (TechPoints); the edge times 2^24 is exact.
  const double edge = static_cast<double>(TechEdge(tech, maxTech));
  return ShareAtMost(edge * kFractions);
}

double QualityPassShare(int16_t qualityClass) {
  // QualityPoints: the class above a threshold in [0, 1).
  return qualityClass >= 1 ? 1.0 : 0.0;
}

double PricePassShare(int32_t price, const Tuning& tuning) {
  // The price passes when it is below the limit (PricePoints: at most the dearest whole price
  // below it), and the limit is MinPrice + spread × k / 2^24 (TasteOf).
  const double spread = static_cast<double>(PriceSpread(tuning));
  const double above = static_cast<double>(price) - tuning.MinPrice;  // limit must exceed it
  if (spread == 0) return above < 0 ? 1.0 : 0.0;
  const double k = above / spread * kFractions;  // the k at which the limit equals the price
  if (spread > 0) return 1.0 - ShareAtMost(k);   // the k above it pass
  return ShareAtMost(std::ceil(k) - 1);          // the k below it pass
}

}  // namespace kbx
