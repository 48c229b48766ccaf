#include "core/career.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace kbx {

namespace {

std::string Hex(uint64_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = kDigits[value & 0xF];
  return text;
}

}  // namespace

CareerIdentity NewCareerIdentity() {
  // The system's random source, mixed with the clock in case it is poor; the game's own
  // generator is never touched, so a seeded game plays the same.
  uint64_t words[2] = {0, 0};
  try {
    std::random_device device;
    for (uint64_t& word : words) word = (uint64_t{device()} << 32) ^ device();
  } catch (...) {
    // No random source on this machine: the clock alone still tells careers apart.
  }
  const auto now =
      static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  words[1] ^= now * 0x9e3779b97f4a7c15ull;
  return CareerIdentity{Hex(words[0]) + Hex(words[1]), false};
}

bool IsCareerId(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  for (const char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace kbx
