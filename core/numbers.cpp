#include "core/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace kbx {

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
  if (x <= lo) return std::numeric_limits<T>::min();
  if (x >= hi) return std::numeric_limits<T>::max();
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  return static_cast<T>(std::nearbyint(x));
}

}  // namespace

int16_t ToInt16(double x) { return RoundTo<int16_t>(x); }
int32_t ToInt32(double x) { return RoundTo<int32_t>(x); }

int16_t Clamp16(int64_t x) {
  if (x < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (x > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(x);
}

int32_t Clamp32(int64_t x) {
  if (x < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (x > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(x);
}

double Val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // Copy only the characters a number can be made of, so strtod never reads words such as
  // "inf", "nan" or hexadecimal forms, which the game does not know.
  std::string number;
  size_t j = i;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) number += text[j++];
  bool digits = false;
  while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
    number += text[j++];
    digits = true;
  }
  if (j < text.size() && text[j] == '.') {
    number += text[j++];
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
      number += text[j++];
      digits = true;
    }
  }
  if (!digits) return 0;
  if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
    size_t k = j + 1;
    std::string exponent = "e";
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) exponent += text[k++];
    bool expDigits = false;
    while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) {
      exponent += text[k++];
      expDigits = true;
    }
    if (expDigits) number += exponent;
  }
  const double v = std::strtod(number.c_str(), nullptr);
  if (std::isinf(v))
    return v > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
  return v;
}

std::string CashText(int32_t cash) { return std::to_string(cash) + "$"; }

}  // namespace kbx
