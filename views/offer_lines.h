// The lines the publisher's offer shows beside its terms: where the asking of the ten
// publishers stands, what the price means to the buyers, what the offer is worth with the game
// as it will be when released, and every offer already seen for the game at this exhibition,
// since a refused offer is gone for good.
#pragma once

#include <string>
#include <vector>

#include "sim/offer_outlook.h"

namespace kbx {

// An offer made for the game earlier at the same exhibition.
struct SeenOffer {
  OfferTerms terms;
  OfferWorth worth;
};

std::vector<std::string> OfferLines(const OfferTerms& terms, const OfferOutlook& offer,
                                    const OfferWorth& worth, const PublishersAsked& asked,
                                    const std::vector<SeenOffer>& seen);

// "about 12000$ in its first year" or "cannot estimate".
std::string YearValueText(const OfferWorth& worth);

}  // namespace kbx
