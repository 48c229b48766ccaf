// The lines the publisher's offer shows beside its terms: who offers, what the price means to
// the buyers, the copies a week the game would sell under these terms, and the same of the
// offer refused just before, since a refused offer is gone for good.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/offer_outlook.h"

namespace kbx {

std::vector<std::string> OfferLines(const OfferOutlook& offer,
                                    const std::optional<OfferOutlook>& refused);

}  // namespace kbx
