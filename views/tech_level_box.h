// The new-project window's technology box as a player types into it: select all and type "75"
// over "55", and the box shows 7, then 75. A value above the most a project may choose loses
// its last digit at once; a value below the firm's own technology stays while it is typed, a
// line says the minimum, and OK refuses it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kbx {

// The text the box takes instead of `text` after an edit, nullopt when it keeps it: above the
// higher of 100 and `t0` the last digit goes.
std::optional<std::string> TechBoxWhileTyping(std::string_view text, int t0);

// The line shown, and the message OK gives, when `value` is below the minimum `t0`; nullopt
// when it is not.
std::optional<std::string> TechBelowMinimum(double value, int t0);

}  // namespace kbx
