#include "views/offer_lines.h"

#include <gtest/gtest.h>

namespace kbx {
namespace {

TEST(OfferLines, TheOfferAndTheOneRefusedBefore) {
  OfferOutlook offer{"Pub7", 30, 0.4, 12, ""};
  OfferOutlook refused{"Pub2", 45, 0.125, std::nullopt, "no buyer would look at it"};
  const std::vector<std::string> lines = OfferLines(offer, refused);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Publisher: Pub7");
  EXPECT_EQ(lines[1], "The price 30$ passes the price test of 40% of buyers.");
  EXPECT_EQ(lines[2],
            "Released now it would sell about 12 copies a week, with its bugs as they are and a "
            "3-star review.");
  EXPECT_EQ(lines[3],
            "Refused just before: Pub2, price 45$, 13% of buyers, cannot forecast its sales (no "
            "buyer would look at it).");
  EXPECT_EQ(OfferLines(offer, std::nullopt).size(), 3u);
}

}  // namespace
}  // namespace kbx
