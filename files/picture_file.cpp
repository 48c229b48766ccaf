#include "files/picture_file.h"

#include <algorithm>
#include <cctype>

namespace kbx {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether `text` holds `word` at `at`, letters compared without their case.
bool HasAt(std::string_view text, size_t at, std::string_view word) {
  if (at + word.size() > text.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (Lower(text[at + i]) != Lower(word[i])) return false;
  return true;
}

// Whether the character before `at` ends a name: "href" counts as an attribute only on its
// own or after a namespace prefix ("xlink:href"), not inside "myhref".
bool StartsName(std::string_view text, size_t at) {
  if (at == 0) return true;
  const char before = text[at - 1];
  return IsBlank(before) || before == ':' || before == '<' || before == '"' || before == '\'';
}

}  // namespace

// Whether the reference starting at `i` stays inside the picture: a "#name" or a "data:"
// picture, after blanks and an opening quote.
bool Inside(std::string_view svg, size_t i) {
  while (i < svg.size() && (IsBlank(svg[i]) || svg[i] == '"' || svg[i] == '\'')) ++i;
  return (i < svg.size() && svg[i] == '#') || HasAt(svg, i, "data:");
}

// The start of the reference at `i` as a message shows it.
std::string Named(std::string_view svg, size_t i) { return std::string(svg.substr(i, 60)); }

std::string SvgRefusal(std::string_view svg) {
  if (svg.size() >= 2 && static_cast<unsigned char>(svg[0]) == 0x1f &&
      static_cast<unsigned char>(svg[1]) == 0x8b)
    return "it is compressed";
  for (size_t at = 0; at < svg.size(); ++at) {
    if (HasAt(svg, at, "<!entity")) return "it declares entities";
    if (HasAt(svg, at, "@import")) return "its style imports another file";
    // A style's url(...) names a paint or a picture: only one inside the picture is drawn.
    if (HasAt(svg, at, "url(") && !Inside(svg, at + 4))
      return "it refers to another file (" + Named(svg, at) + ")";
    if (!HasAt(svg, at, "href") || !StartsName(svg, at)) continue;
    size_t i = at + 4;
    while (i < svg.size() && IsBlank(svg[i])) ++i;
    if (i >= svg.size() || svg[i] != '=') continue;  // not an attribute: text that says href
    ++i;
    while (i < svg.size() && IsBlank(svg[i])) ++i;
    // The value, quoted or not (a reader that takes an unquoted value must not find a way in).
    const char quote = i < svg.size() && (svg[i] == '"' || svg[i] == '\'') ? svg[i] : '\0';
    if (quote != '\0') ++i;
    while (i < svg.size() && IsBlank(svg[i])) ++i;
    if (i < svg.size() && svg[i] == '#') continue;
    if (HasAt(svg, i, "data:")) continue;
    const size_t end = svg.find_first_of(quote != '\0' ? std::string(1, quote) : " \t\r\n/>", i);
    return "it refers to another file (" +
           std::string(svg.substr(i, std::min<size_t>(end, i + 80) - i)) + ")";
  }
  return {};
}

}  // namespace kbx
