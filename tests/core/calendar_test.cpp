/*
 * Checks month names, including the empty name for months outside 1 to 12, and dates written as
 * day-Month-year, where week 3 shows as day 15.
 */
#include "core/calendar.h"

#include <gtest/gtest.h>

namespace kbx {
namespace {

TEST(Calendar, MonthNamesAndDates) {
  EXPECT_EQ(MonthName(1), "January");
  EXPECT_EQ(MonthName(12), "December");
  EXPECT_EQ(MonthName(13), "");
  EXPECT_EQ(MonthName(0), "");
  EXPECT_EQ(DateText({3, 1981, 3}), "15-March-1981");
  EXPECT_EQ(DateText({1, 1980, 1}), "1-January-1980");
}

}  // namespace
}  // namespace kbx
