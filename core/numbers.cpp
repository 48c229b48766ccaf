/*
 * Turns doubles into the game's integer fields, and reads and writes numbers as text without going
 * through the C locale. Int floors and RoundTo rounds to nearest, and both stop at the target's
 * edges instead of wrapping. ScanNumber gathers a number's characters by hand and hands the
 * unsigned part to std::from_chars, then puts the sign back; TooLarge decides which way an
 * out-of-range result went. WholeNumber and Val are a strict and a loose reading built on
 * ScanNumber, and the formatters write through std::to_chars.
 */
#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace kbx {

// NaN gives 0. The bounds sit a little inside ±2^63 (about ±9.223e18), so any floor there or
// beyond saturates, and the cast below never sees a value it cannot hold.
int64_t Int(double x) {
  if (std::isnan(x)) return 0;
  const double f = std::floor(x);
  if (f >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (f <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(f);
}

namespace {

template <typename T>
T RoundTo(double x) {
  if (std::isnan(x)) return 0;
  constexpr double lo = std::numeric_limits<T>::min();
  constexpr double hi = std::numeric_limits<T>::max();
  // The edge checks come before rounding, so nearbyint only sees values strictly inside the range:
  // 32767.6 stops at 32767 here instead of rounding up out of int16_t, while 2.5 rounds to 2 and
  // 3.5 to 4.
  if (x <= lo) return std::numeric_limits<T>::min();
  if (x >= hi) return std::numeric_limits<T>::max();
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  return static_cast<T>(std::nearbyint(x));
}

}  // namespace

int16_t ToInt16(double x) { return RoundTo<int16_t>(x); }
int32_t ToInt32(double x) { return RoundTo<int32_t>(x); }

namespace {

size_t SkipBlanks(std::string_view text, size_t i) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number that std::from_chars found out of range is too large (true) or too small
// (false): the place of its first significant digit, moved by the exponent.
bool TooLarge(std::string_view mantissa, std::string_view exponent) {
  // Example: mantissa "123.4" with exponent "400" gives place 2 and shift 400, so too large;
  // ".0005" with "-400" gives place -4 and shift -400, so too small.
  int64_t place = 0;  // 10^place is the size of the first significant digit
  const size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const size_t first = whole.find_first_not_of('0');
  if (first != std::string_view::npos) {
    place = static_cast<int64_t>(whole.size() - first) - 1;
  } else if (point != std::string_view::npos) {
    const std::string_view fraction = mantissa.substr(point + 1);
    place = -static_cast<int64_t>(fraction.find_first_not_of('0')) - 1;
  }
  int64_t shift = 0;
  const bool down = !exponent.empty() && exponent[0] == '-';
  // The exponent's sign is skipped as a non-digit, and the cap keeps a long run of exponent digits
  // from overflowing shift.
  for (char c : exponent)
    if (IsDigit(c) && shift < 100000) shift = shift * 10 + (c - '0');
  return place + (down ? -shift : shift) > 0;
}

}  // namespace

std::optional<ScannedNumber> ScanNumber(std::string_view text) {
  const size_t start = SkipBlanks(text, 0);
  size_t i = start;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t mantissaStart = i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  const size_t mantissaEnd = i;
  // An exponent counts only when digits follow the "E": "3e" is the number 3.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t k = i + 1;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    const size_t expDigits = k;
    while (k < text.size() && IsDigit(text[k])) ++k;
    if (k > expDigits) i = k;
  }
  // from_chars never looks at the locale; it takes no "+", so the sign is added back here.
  ScannedNumber number;
  number.end = i;
  const char* first = text.data() + mantissaStart;
  const auto [stop, ec] = std::from_chars(first, text.data() + i, number.value);
  // from_chars reports both overflow and underflow as out of range and leaves the value unset, so
  // TooLarge picks the result: "1e400" becomes infinity and "1e-400" becomes 0.
  if (ec == std::errc::result_out_of_range) {
    const std::string_view mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
    const std::string_view exponent =
        mantissaEnd < i ? text.substr(mantissaEnd + 1, i - mantissaEnd - 1) : std::string_view();
    number.value = TooLarge(mantissa, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc() || stop != text.data() + i) {
    return std::nullopt;  // cannot happen for the characters gathered above
  }
  // The sign goes back last, so "-1e400" is minus infinity.
  if (negative) number.value = -number.value;
  return number;
}

std::optional<double> WholeNumber(std::string_view text) {
  const std::optional<ScannedNumber> number = ScanNumber(text);
  // Blanks may trail the number but nothing else may: "12 " gives 12, while "12a" and "1e400" give
  // nothing.
  if (!number || SkipBlanks(text, number->end) != text.size()) return std::nullopt;
  if (!std::isfinite(number->value)) return std::nullopt;
  return number->value;
}

double Val(std::string_view text) {
  const std::optional<ScannedNumber> number = ScanNumber(text);
  if (!number) return 0;
  if (std::isinf(number->value))
    return number->value > 0 ? std::numeric_limits<double>::max()
                             : std::numeric_limits<double>::lowest();
  return number->value;
}

std::string NumberText(double value, int digits) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  if (result.ec != std::errc()) return "0";
  return std::string(buffer, result.ptr);
}

std::string DecimalText(double value, int decimals) {
  // The fixed form writes every integer digit of the value, up to 309 for the largest double,
  // hence the large buffer; a result that does not fit reads "0".
  char buffer[512];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return "0";
  return std::string(buffer, result.ptr);
}

std::string CashText(int32_t cash) { return std::to_string(cash) + "$"; }

std::string GroupedText(int64_t value) {
  const std::string digits = std::to_string(value);
  const size_t first = value < 0 ? 1 : 0;  // after the sign
  std::string text = digits.substr(0, first);
  for (size_t i = first; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it, so -1250000
    // becomes "-1,250,000".
    if (i > first && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string PercentText(double share) { return std::to_string(std::lround(share * 100.0)) + "%"; }

std::string WeeksText(int64_t weeks) {
  return std::to_string(weeks) + (weeks == 1 ? " week" : " weeks");
}

}  // namespace kbx
