/*
 * Builds the text lines shown with a publisher's offer from figures already worked out. OfferLines
 * calls the private line builders in a fixed order: the asking position, the price test, the
 * testing assumed, the copies estimate and the year's worth. When earlier offers for the game were
 * seen, each is listed with its worth, and the present offer comes last, so a refused offer and
 * this one can be compared. Every function only formats: nothing here changes the game.
 */
#include "views/offer_lines.h"

#include <cmath>

#include "core/calendar.h"
#include "core/numbers.h"

namespace kbx {

namespace {

// The singular word is used only when the count is exactly 1, so 0 and negative counts take the
// plural: Count(0, "bug", "bugs") gives "0 bugs".
std::string Count(int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A number of bugs expected: whole, "about 3 bugs".
std::string Bugs(double bugs) { return Count(std::llround(bugs), "bug", "bugs"); }

// Passing "is" and "are" to Count makes the verb agree with the number: a stillToAsk of 1 gives "1
// is still to be asked" and 7 gives "7 are still to be asked". At 0 the line warns that refusing
// ends the exhibition for this game and quotes no chance.
std::string AskedLine(const PublishersAsked& asked) {
  const std::string place = "Publisher " + std::to_string(asked.asking) + " of the " +
                            std::to_string(kPublisherCount) + " asked in turn";
  if (asked.stillToAsk == 0)
    return place + ": the last one. Refusing ends this exhibition for this game.";
  return place + ": " + Count(asked.stillToAsk, "is", "are") +
         " still to be asked, each makes an offer with a chance of " + PercentText(asked.chance) +
         ".";
}

// Starts from the bugs when development ends, or the present bugs when no team is known. It then
// adds one of three testing cases: 0 weeks means nothing to test, more weeks add the testers and
// the bugs left, and no weeks means no free tester. The release date is added only when one was
// estimated.
std::string TestingLine(const OfferWorth& worth) {
  const TestingPlan& t = worth.testing;
  // Nobody on the game: no more bugs are made, and no date is known.
  std::string line = worth.teamKnown
                         ? "Assumed: about " + Bugs(t.bugsAtEnd) + " when development ends"
                         : "Nobody works on the game yet, so its release date "
                           "cannot be estimated. Assumed: its " +
                               Bugs(t.bugsAtEnd) + " of now";
  // Zero weeks is tested before the general has-a-value case, because otherwise the line would
  // read "tested 0 weeks".
  if (t.weeks && *t.weeks == 0) {
    line += ", no testing needed";
  } else if (t.weeks) {
    line += ", tested " + WeeksText(*t.weeks) + " by your " +
            Count(t.testers.testers, "free tester", "free testers") +
            " as the help recommends, about " + Bugs(t.bugsLeft) + " left";
  } else {
    line += " and no free tester to remove them";
  }
  if (worth.release) line += "; released about " + DateText(worth.release->date);
  return line + ".";
}

// All three copy estimates must be present. If any one is missing, the line shows the note that
// explains why instead of partial numbers.
std::string CopiesLine(const OfferWorth& worth) {
  if (!worth.assumed || !worth.fewest || !worth.most)
    return "Copies a week at release: cannot estimate (" + worth.note + ").";
  return "Copies a week at release: about " + std::to_string(*worth.assumed) + " with a " +
         std::to_string(kAssumedRating) + "-star review (" + std::to_string(*worth.fewest) +
         " at " + std::to_string(kFewestStars) + " stars, " + std::to_string(*worth.most) + " at " +
         std::to_string(kMostStars) + ").";
}

// The share is a fraction and is shown as a rounded whole percent: a share of 0.125 gives 12.5,
// which lround takes away from zero to 13%.
std::string TermsText(const OfferTerms& terms) {
  return terms.publisherName + ": advance " + CashText(terms.advanceFee) + ", price " +
         CashText(terms.price) + ", your profit " +
         std::to_string(static_cast<int>(std::lround(terms.share * 100.0))) + "%, " +
         Count(terms.circulation, "copy", "copies");
}

}  // namespace

std::string YearValueText(const OfferWorth& worth) {
  // A missing yearly worth gives the same wording for every offer, so the seen-offers list and
  // this offer read alike.
  if (!worth.yearValue) return "cannot estimate";
  const int32_t value = Clamp32(*worth.yearValue);
  return "about " + CashText(value) + " in its first year";
}

// The list of seen offers appears only when there is at least one. This offer is then added last,
// marked "this one", so a lone offer never gets a comparison list of one entry.
std::vector<std::string> OfferLines(const OfferTerms& terms, const OfferOutlook& offer,
                                    const OfferWorth& worth, const PublishersAsked& asked,
                                    const std::vector<SeenOffer>& seen) {
  std::vector<std::string> lines;
  lines.push_back(AskedLine(asked));
  lines.push_back("The price " + CashText(offer.price) + " passes the price test of " +
                  PercentText(offer.priceShare) + " of buyers.");
  lines.push_back(TestingLine(worth));
  lines.push_back(CopiesLine(worth));
  std::string value = "Worth: " + YearValueText(worth);
  // The explanation follows only a real figure, so "cannot estimate" stands on its own.
  if (worth.yearValue) value += " (the advance and your share of a year's copies at 3 stars)";
  lines.push_back(value + ".");
  if (!seen.empty()) {
    lines.push_back("Offers for this game at this exhibition:");
    for (const SeenOffer& s : seen)
      lines.push_back("- " + TermsText(s.terms) + ": " + YearValueText(s.worth) + " (refused)");
    lines.push_back("- " + TermsText(terms) + ": " + YearValueText(worth) + " (this one)");
  }
  return lines;
}

}  // namespace kbx
