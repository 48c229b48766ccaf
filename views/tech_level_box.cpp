#include "views/tech_level_box.h"

#include "sim/new_project.h"

namespace kbx {

std::optional<std::string> TechBoxWhileTyping(std::string_view text, int t0) {
  // The cut from above is the box's rule with no minimum; a minimum above 100 is also the
  // most, where the box rests as before.
  return TechBoxRest(text, t0 > 100 ? t0 : 0);
}

std::optional<std::string> TechBelowMinimum(double value, int t0) {
  if (!(value < t0)) return std::nullopt;
  return "The Tech Level cannot be below " + std::to_string(t0) + "%, your firm's own technology.";
}

}  // namespace kbx
