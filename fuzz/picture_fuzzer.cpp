// Fuzzes the look through an SVG picture before it is drawn: any bytes are taken as a picture.
// The look never fails, and what it lets through refers to no other file: adding a reference to
// one, anywhere between two elements, makes it refuse the picture.
#include <cstdint>
#include <string>
#include <string_view>

#include "files/picture_file.h"
#include "fuzz/fuzz_support.h"

using kbx::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view svg(reinterpret_cast<const char*>(data), size);
  const std::string refusal = kbx::SvgRefusal(svg);
  if (!refusal.empty()) return 0;
  // Between any two elements of the accepted picture, a reference to another file is found.
  const size_t at = svg.find('>');
  std::string changed(svg);
  const std::string reference = "<image xlink:href='pipe'/>";
  changed.insert(at == std::string_view::npos ? changed.size() : at + 1, reference);
  Check(!kbx::SvgRefusal(changed).empty(), "a picture that names another file is refused");
  return 0;
}
