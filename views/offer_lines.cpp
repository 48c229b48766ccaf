#include "views/offer_lines.h"

#include "core/numbers.h"
#include "views/new_project_marks.h"

namespace kbx {

namespace {

std::string Copies(const OfferOutlook& o) {
  if (!o.copiesAWeek) return "cannot forecast its sales (" + o.note + ")";
  return "about " + std::to_string(*o.copiesAWeek) +
         (*o.copiesAWeek == 1 ? " copy a week" : " copies a week");
}

}  // namespace

std::vector<std::string> OfferLines(const OfferOutlook& offer,
                                    const std::optional<OfferOutlook>& refused) {
  std::vector<std::string> lines;
  lines.push_back("Publisher: " + offer.publisher);
  lines.push_back("The price " + CashText(offer.price) + " passes the price test of " +
                  PercentText(offer.priceShare) + " of buyers.");
  lines.push_back("Released now it would sell " + Copies(offer) +
                  ", with its bugs as they are and a " + std::to_string(kAssumedRating) +
                  "-star review.");
  if (refused)
    lines.push_back("Refused just before: " + refused->publisher + ", price " +
                    CashText(refused->price) + ", " + PercentText(refused->priceShare) +
                    " of buyers, " + Copies(*refused) + ".");
  return lines;
}

}  // namespace kbx
