/*
 * Strips one pair of enclosing angle brackets, then lowers every A–Z after the first character and
 * raises a first a–z; for example, "<MY OWN>" gives "My own".
 */
#include "views/difficulty.h"

namespace kbx {

std::string DifficultyName(std::string_view section) {
  if (section.size() >= 2 && section.front() == '<' && section.back() == '>')
    section = section.substr(1, section.size() - 2);
  if (section.empty()) return "none";
  std::string name(section);
  bool first = true;
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z' && !first) c = static_cast<char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z' && first) c = static_cast<char>(c - 'a' + 'A');
    first = false;
  }
  return name;
}

}  // namespace kbx
