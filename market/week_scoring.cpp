#include "market/week_scoring.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace kbx {

WeekScoring WeekScoringOf(const Tuning& t, const Stock& stock) {
  WeekScoring w;
  w.bugTest = t.SBugs != 0;
  int64_t rating = 0;  // the largest rating in stock
  bool negativeRating = false;
  for (size_t i = 0; i < stock.size(); ++i) {
    rating = std::max<int64_t>(rating, static_cast<int64_t>(stock.rating[i]));
    negativeRating = negativeRating || stock.rating[i] < 0;
  }
  auto size = [](int32_t points) { return std::abs(static_cast<int64_t>(points)); };
  // The rating weight is below 1, so the rating term is at most Rating x SRating.
  const int64_t most = 3 * size(t.SGenre) + size(t.SRepPub) + size(t.SPrice) + size(t.SQual) +
                       size(t.STech) + size(t.SBugs) + rating * size(t.SRating);
  w.plain = !negativeRating && t.SRating >= 0 && most <= std::numeric_limits<int16_t>::max();
  return w;
}

}  // namespace kbx
