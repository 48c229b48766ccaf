#include "core/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "tests/support/player_locale.h"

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

// Run under the C locale and, by the locale tests, under German and French ones: the point is
// the only decimal mark, whatever the player's language.
TEST(Numbers, OneScannerForEveryKindOfNumberText) {
  constexpr double kMax = std::numeric_limits<double>::max();
  struct Case {
    const char* text;
    double val;  // Val: the leading number, 0 when none
    bool whole;  // WholeNumber finds a number that fills the text
    size_t end;  // where ScanNumber stops (0: no number)
  } cases[] = {
      {"12", 12, true, 2},
      {"  42abc", 42, false, 4},
      {"-.25", -0.25, true, 4},
      {" .5 ", 0.5, true, 3},
      {"1E-05", 1e-5, true, 5},
      {"+7", 7, true, 2},
      {"1e5", 1e5, true, 3},
      {"3e", 3, false, 1},
      {"1.5.3", 1.5, false, 3},
      {"1.5", 1.5, true, 3},
      {"1,5", 1, false, 1},
      {"-,5", 0, false, 0},
      {"1,5,5", 1, false, 1},
      {"\xD9\xA3", 0, false, 0},  // an Arabic-Indic three is no number to the game
      {"", 0, false, 0},
      {"abc", 0, false, 0},
      {"-", 0, false, 0},
      {".", 0, false, 0},
      {"inf", 0, false, 0},
      {"nan", 0, false, 0},
      {"0x10", 0, false, 1},
      {"\t-4321", -4321, true, 6},
      {"1e400", kMax, false, 5},
      {"-1e400", -kMax, false, 6},
      {"1e-400", 0, true, 6},
      {"0.000e999999999999999999", 0, true, 24},
      {"123456789012345678901234567890", 1.2345678901234568e29, true, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(Val(c.text), c.val);
    EXPECT_EQ(WholeNumber(c.text).has_value(), c.whole);
    if (c.whole) {
      EXPECT_DOUBLE_EQ(*WholeNumber(c.text), c.val);
    }
    const std::optional<ScannedNumber> scanned = ScanNumber(c.text);
    EXPECT_EQ(scanned ? scanned->end : 0, c.end);
  }
  // Too large for a double: infinite to the scanner, the largest double to Val.
  EXPECT_TRUE(std::isinf(ScanNumber("9e999")->value));
}

TEST(Numbers, OneFormatterWritesThePointInEveryLanguage) {
  struct Case {
    double value;
    int digits;
    const char* text;
  } cases[] = {{0.5, 7, "0.5"},
               {-0.25, 7, "-0.25"},
               {1.0, 7, "1"},
               {1.5, 7, "1.5"},
               {1e-5, 7, "1e-05"},
               {0.0001, 7, "0.0001"},
               {12345678, 7, "1.234568e+07"},
               {1234567, 7, "1234567"},
               {2.0 / 3, 7, "0.6666667"},
               {0.7, 7, "0.7"},
               {1.12, 3, "1.12"},
               {0, 7, "0"}};
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value, c.digits), c.text) << c.value;

  // Fixed decimals, for the help's percentages and the forecast's points.
  EXPECT_EQ(DecimalText(12.25, 1), "12.2");
  EXPECT_EQ(DecimalText(3, 1), "3.0");
  EXPECT_EQ(DecimalText(-0.16, 1), "-0.2");
  EXPECT_EQ(DecimalText(1e300, 1).size(), 303u);
}

TEST(Numbers, TheLocaleTestsRunUnderTheLocaleTheyName) {
  const std::string name = test::PlayerLocale();
  if (name.empty()) GTEST_SKIP() << "runs under the C locale";
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  // The C library itself now writes a comma: everything above passed in spite of it.
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 1.5);
  EXPECT_STREQ(text, "1,5");
}

TEST(Numbers, CashText) {
  EXPECT_EQ(CashText(12500), "12500$");
  EXPECT_EQ(CashText(-3), "-3$");
}

TEST(Numbers, GroupedTextPutsACommaBetweenThousands) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {-1000, "-1,000"},
      {-999, "-999"},
      {1250000, "1,250,000"},
      {100000000, "100,000,000"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(GroupedText(value), text) << value;
}

}  // namespace
}  // namespace kbx
