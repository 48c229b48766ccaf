// The game's number conversions, used everywhere so that every rule rounds the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kbx {

// Int(x): the largest integer not above x (stopped at the edges of a 64-bit integer).
int64_t Int(double x);

// Rounding to a field: nearest integer, halves to the even neighbour; a value outside the
// field's range stops at its edge instead of wrapping, and NaN becomes 0.
int16_t ToInt16(double x);
int32_t ToInt32(double x);

// Whole-number results that must fit a field: stopped at the field's edges.
int16_t Clamp16(int64_t x);
int32_t Clamp32(int64_t x);

// Val(t): the number at the start of t after leading blanks, 0 when there is none.
// Accepts a sign, digits, one decimal point and an exponent ("12", "-.25", "1E-05", "3abc").
double Val(std::string_view text);

// Money and plain numbers as the player sees them: decimal, no separators.
std::string CashText(int32_t cash);  // "12500$"

}  // namespace kbx
