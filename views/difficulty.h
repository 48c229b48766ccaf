// The name a player reads for a difficulty section of kbx.ini.
#pragma once

#include <string>
#include <string_view>

namespace kbx {

// "<NORMAL>" reads "Normal": the section's name without its brackets, in capitals only at its
// start. A section of the player's own ("<MY OWN>") reads the same way ("My own"); an empty
// one reads "none".
std::string DifficultyName(std::string_view section);

}  // namespace kbx
