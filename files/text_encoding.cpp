/*
 * Tells well-formed UTF-8 from other text and, for text that is not UTF-8, rewrites every byte as
 * the Latin-1 letter it stands for, in UTF-8.
 */
#include "files/text_encoding.h"

#include <cstdint>

namespace kbx {

bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    size_t length = 0;
    uint32_t lowest = 0;
    uint32_t code = 0;
    // The lead byte sets the sequence length and the least code that length may carry. For
    // example, C3 BC gives (0x03 << 6) | 0x3C = 0xFC, which is at least 0x80, so it is accepted.
    if ((lead & 0xE0) == 0xC0) {
      length = 2, lowest = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, lowest = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, lowest = 0x10000, code = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return false;
      code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // A code below its length's least value is an overlong form.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string Utf8OrLatin1(std::string_view text) {
  if (IsUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // A byte of 0x80 or more becomes two bytes. For example, 0xFC gives 0xC0 | 3 = 0xC3, then
      // 0x80 | 0x3C = 0xBC.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

}  // namespace kbx
