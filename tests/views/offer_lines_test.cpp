/*
 * Tests OfferLines, which turns a publisher's terms, its outlook, the estimated worth, how far the
 * round of publishers has gone and the offers already seen into lines of text. Terms and Worth
 * build the inputs. The first test checks all eight lines of an ordinary offer, and the second
 * checks the last publisher, a worth that cannot be estimated and a game with no free tester.
 */
#include "views/offer_lines.h"

#include <gtest/gtest.h>

namespace kbx {
namespace {

// The project is always 1 and the game "Gem"; only the publisher and money terms vary between
// calls.
OfferTerms Terms(const char* publisher, int16_t index, int32_t advance, int32_t price, float share,
                 int32_t circulation) {
  OfferTerms t;
  t.publisher = index;
  t.project = 1;
  t.publisherName = publisher;
  t.gameName = "Gem";
  t.advanceFee = advance;
  t.price = price;
  t.share = share;
  t.circulation = circulation;
  return t;
}

// 33.6 bugs shows as about 34. Two testers remove 7.5 a week each for 5 weeks and leave 0. The
// release is 9 weeks away, on a date the text shows as 8-March-1981, and the copies are 80, 120
// and 150 at 2, 3 and 4 stars.
OfferWorth Worth(std::optional<int64_t> value) {
  OfferWorth w;
  w.teamKnown = true;
  w.testing.bugsAtEnd = 33.6;
  w.testing.testers.testers = 2;
  w.testing.testers.removedAWeek = 7.5;
  w.testing.weeks = 5;
  w.testing.bugsLeft = 0;
  w.release = ReleaseEstimate{std::nullopt, 9, CurDate{3, 1981, 2}};
  w.fewest = 80;
  w.assumed = 120;
  w.most = 150;
  w.yearValue = value;
  return w;
}

TEST(OfferLines, WhatTheOfferIsWorthBesideTheOffersSeenBefore) {
  const OfferTerms terms = Terms("Pub7", 7, 1000, 30, 0.4f, 3000);
  const OfferOutlook offer{"Pub7", 30, 0.4, 12, ""};
  // A circulation of 1 checks the singular "1 copy" in the list of earlier offers.
  const std::vector<SeenOffer> seen = {{Terms("Pub2", 2, 500, 45, 0.25f, 1), Worth(511)}};
  const std::vector<std::string> lines =
      OfferLines(terms, offer, Worth(36400), PublishersAsked{7, 3, 0.456}, seen);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0],
            "Publisher 7 of the 10 asked in turn: 3 are still to be asked, each makes an offer "
            "with a chance of 46%.");
  EXPECT_EQ(lines[1], "The price 30$ passes the price test of 40% of buyers.");
  EXPECT_EQ(lines[2],
            "Assumed: about 34 bugs when development ends, tested 5 weeks by your 2 free "
            "testers as the help recommends, about 0 bugs left; released about "
            "8-March-1981.");
  EXPECT_EQ(lines[3],
            "Copies a week at release: about 120 with a 3-star review (80 at 2 stars, 150 at "
            "4).");
  EXPECT_EQ(lines[4],
            "Worth: about 36400$ in its first year (the advance and your share of a year's "
            "copies at 3 stars).");
  EXPECT_EQ(lines[5], "Offers for this game at this exhibition:");
  // Earlier offers come first and are marked refused; the current offer comes last, marked this
  // one. A share of 0.25 reads as 25%.
  EXPECT_EQ(lines[6],
            "- Pub2: advance 500$, price 45$, your profit 25%, 1 copy: about 511$ in its first "
            "year (refused)");
  EXPECT_EQ(lines[7],
            "- Pub7: advance 1000$, price 30$, your profit 40%, 3000 copies: about 36400$ in "
            "its first year (this one)");
}

TEST(OfferLines, TheLastPublisherAndWhatCannotBeEstimated) {
  const OfferTerms terms = Terms("Pub10", 10, 1000, 30, 0.4f, 3000);
  const OfferOutlook offer{"Pub10", 30, 0.4, 12, ""};
  // A default worth with only a note: no team is known and no copies can be estimated.
  OfferWorth unknown;
  unknown.testing.weeks = 0;
  unknown.note = "the terms are not possible";
  const std::vector<std::string> lines =
      OfferLines(terms, offer, unknown, PublishersAsked{10, 0, 0.5}, {});
  // With no earlier offers the list heading and its entries are left out, so five lines remain.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0],
            "Publisher 10 of the 10 asked in turn: the last one. Refusing ends this exhibition "
            "for this game.");
  EXPECT_EQ(lines[2],
            "Nobody works on the game yet, so its release date cannot be estimated. Assumed: "
            "its 0 bugs of now, no testing needed.");
  // The worth's note is put in parentheses after "cannot estimate".
  EXPECT_EQ(lines[3], "Copies a week at release: cannot estimate (the terms are not possible).");
  EXPECT_EQ(lines[4], "Worth: cannot estimate.");

  // No free tester: the bugs stay.
  OfferWorth untested = Worth(100);
  // With no testing weeks and no testers, the line reports the bugs left and that no free tester
  // can remove them.
  untested.testing.weeks.reset();
  untested.testing.testers = {};
  untested.testing.bugsLeft = 33.6;
  EXPECT_EQ(OfferLines(terms, offer, untested, PublishersAsked{10, 0, 0.5}, {})[2],
            "Assumed: about 34 bugs when development ends and no free tester to remove them; "
            "released about 8-March-1981.");
}

}  // namespace
}  // namespace kbx
