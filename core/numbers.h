// The game's number conversions, used everywhere so that every rule rounds the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kbx {

// Int(x): the largest integer not above x (stopped at the edges of a 64-bit integer).
int64_t Int(double x);

// Rounding to a field: nearest integer, halves to the even neighbour; a value outside the
// field's range stops at its edge instead of wrapping, and NaN becomes 0.
int16_t ToInt16(double x);
int32_t ToInt32(double x);

// Whole-number results that must fit a field: stopped at the field's edges. Kept here, in
// line, because every sale of the market passes through them.
inline int16_t Clamp16(int64_t x) {
  if (x < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (x > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(x);
}
inline int32_t Clamp32(int64_t x) {
  if (x < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (x > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(x);
}

// The game's one number scanner, used for kbx.ini, the name files, the saved game and what
// the player types. It reads the number at the start of `text` after leading blanks and tabs:
// a sign, digits with at most one decimal point, and an exponent ("12", "-.25", "1E-05",
// "3abc" gives 3). The decimal mark is always the point, whatever the player's language: a
// comma ends the number. A value too large for a double is infinite, one too small 0.
struct ScannedNumber {
  double value = 0;
  size_t end = 0;  // index in `text` just after the number
};
std::optional<ScannedNumber> ScanNumber(std::string_view text);

// The whole of `text`, blanks and tabs around it aside, is one finite number; nullopt
// otherwise.
std::optional<double> WholeNumber(std::string_view text);

// Val(t): the number at the start of t after leading blanks, 0 when there is none; a number
// too large for a double stops at the largest one.
double Val(std::string_view text);

// The game's one number formatter: `value` with at most `digits` significant digits, as C's
// "%.<digits>g" writes it in any language: the point as decimal mark, no trailing zeros, an
// exponent below 1e-04 and from 1e+<digits> on ("0.5", "1e-05", "1.5e+07").
std::string NumberText(double value, int digits);

// `value` with exactly `decimals` digits after the point, as C's "%.<decimals>f" writes it in
// any language ("12.5", "3.0", "-0.2").
std::string DecimalText(double value, int decimals);

// Money and plain numbers as the player sees them: decimal, no separators.
std::string CashText(int32_t cash);  // "12500$"
// A large number where it must read at a glance (the Hall of Fame, chart axes): a comma
// between each group of three digits, in every language, as the point is always the decimal
// mark ("-1,250,000", "999").
std::string GroupedText(int64_t value);

// A share as a whole percentage, halves away from zero: 0.375 reads "38%".
std::string PercentText(double share);

// A count of weeks: "1 week", "3 weeks".
std::string WeeksText(int64_t weeks);

}  // namespace kbx
