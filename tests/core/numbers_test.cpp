#include "core/numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace kbx {
namespace {

TEST(Numbers, IntIsFloor) {
  EXPECT_EQ(Int(2.7), 2);
  EXPECT_EQ(Int(-2.1), -3);
  EXPECT_EQ(Int(5.0), 5);
}

TEST(Numbers, RoundingHalvesGoToEven) {
  struct Case {
    double in;
    int expected;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {12.5, 12}, {0.49, 0}, {-0.5, 0}, {1.5, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(ToInt16(c.in), c.expected) << c.in;
    EXPECT_EQ(ToInt32(c.in), c.expected) << c.in;
  }
}

TEST(Numbers, RoundingStopsAtTheEdgesOfTheField) {
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_EQ(ToInt16(32768), 32767);
  EXPECT_EQ(ToInt16(-40000), -32768);
  EXPECT_EQ(ToInt32(3e9), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(ToInt32(-3e9), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(ToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(Clamp16(32768), 32767);
  EXPECT_EQ(Clamp32(-3000000000LL), std::numeric_limits<int32_t>::min());
}

TEST(Numbers, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {{"12", 12},       {"  42abc", 42}, {"-.25", -0.25}, {".5", 0.5}, {"1E-05", 1e-5},
               {"", 0},          {"abc", 0},      {"-", 0},        {"3e", 3},   {"+7", 7},
               {" 1500 ", 1500}, {"inf", 0},      {"nan", 0},      {"0x10", 0}, {"1.5.3", 1.5}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text;
}

TEST(Numbers, CashText) {
  EXPECT_EQ(CashText(12500), "12500$");
  EXPECT_EQ(CashText(-3), "-3$");
}

}  // namespace
}  // namespace kbx
