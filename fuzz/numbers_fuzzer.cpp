// Fuzzes the number conversions that read outside text (Val, DecodeStaff) and the roundings
// every rule relies on (Int, ToInt16, ToInt32) with texts and with raw doubles of every kind.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/numbers.h"
#include "core/staff.h"
#include "files/saved_game.h"
#include "fuzz/fuzz_support.h"

using kbx::fuzz::Check;

namespace {

// The roundings' promises for any double: NaN gives 0, a value beyond the field stops at
// its edge, and anything else is the nearest whole number (at most a half away).
void CheckRoundings(double x) {
  const int64_t i = kbx::Int(x);
  const int16_t a = kbx::ToInt16(x);
  const int32_t b = kbx::ToInt32(x);
  if (std::isnan(x)) {
    Check(i == 0 && a == 0 && b == 0, "NaN converts to 0");
    return;
  }
  if (x >= -9.0e18 && x <= 9.0e18) {
    Check(static_cast<double>(i) == std::floor(x), "Int is the floor");
  } else if (std::fabs(x) >= 9.2e18) {
    Check(
        x > 0 ? i == std::numeric_limits<int64_t>::max() : i == std::numeric_limits<int64_t>::min(),
        "Int stops at the edge of 64 bits");
  }
  auto rounds = [x](double r, double lo, double hi) {
    if (x <= lo) return r == lo;
    if (x >= hi) return r == hi;
    return std::fabs(r - x) <= 0.5;
  };
  Check(rounds(a, INT16_MIN, INT16_MAX), "ToInt16 rounds to the nearest and stops at the edge");
  Check(rounds(b, INT32_MIN, INT32_MAX), "ToInt32 rounds to the nearest and stops at the edge");
  if (std::fabs(x) < 1e9 && std::fabs(x - std::trunc(x)) == 0.5) {
    Check(b % 2 == 0, "a half goes to the even neighbour");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // The leading number of a text is always a finite number, and the rounded field values of
  // it keep their promises.
  const double v = kbx::Val(text);
  Check(std::isfinite(v), "Val gives a finite number");
  CheckRoundings(v);

  // Raw doubles, NaNs and infinities included, from every eight bytes of the input.
  for (size_t at = 0; at + sizeof(double) <= size && at < 64; at += sizeof(double)) {
    double x;
    std::memcpy(&x, data + at, sizeof x);
    CheckRoundings(x);
    const int32_t whole = kbx::ToInt32(x);
    // A whole number written as the saved game writes it reads back as itself.
    Check(kbx::Val(kbx::SavedNumberText(whole)) == whole, "a saved whole number reads back");
    const float single = static_cast<float>(kbx::Clamp32(whole));
    const double back = kbx::Val(kbx::SavedSingleText(single));
    Check(std::fabs(back - single) <= std::fabs(single) * 1e-6, "a saved Single reads back");
  }

  // An employee's text: whatever it holds, decoding keeps the fields in range, and the text
  // the game writes for the decoded member decodes to the same numbers.
  const kbx::StaffMember member = kbx::DecodeStaff(text);
  const std::string encoded = kbx::EncodeStaff(member);
  if (!kbx::StaffName(member.Name).empty()) {
    const kbx::StaffMember again = kbx::DecodeStaff(encoded);
    Check(again.Pay == member.Pay && again.Project == member.Project &&
              again.Skill == member.Skill && again.Name == kbx::StaffName(member.Name),
          "an encoded employee decodes to the same member");
  }
  return 0;
}
