// The share of the buyers whose test a game passes, worked out from the test's rule instead of
// by playing buyers. Each buyer draws his thresholds as 24-bit fractions k / 2^24 (Random::RF),
// every k equally likely, so a share is the count of the k that pass over 2^24.
#pragma once

#include <cstdint>
#include <optional>

#include "core/tuning.h"

namespace kbx {

// The technology test: Tech / MaxTech above the buyer's threshold (TechPoints over TechEdge).
// nullopt when MaxTech is not above 0: there is no ceiling to measure against.
std::optional<double> TechnologyPassShare(int16_t tech, int16_t maxTech);

// The quality test: a quality class of 1 or more passes every buyer, 0 or less none.
double QualityPassShare(int16_t qualityClass);

// The price test: the price below the buyer's limit, MinPrice + (MaxPrice - MinPrice) × a
// fraction (PricePoints over CeilingOf). A price range of one value passes every buyer or
// none.
double PricePassShare(int32_t price, const Tuning& tuning);

}  // namespace kbx
