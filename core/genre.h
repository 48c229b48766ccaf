// The genre label of an Action/Strategy/Logic mix ("Shooter", "RTS", "Mix" ...).
#pragma once

#include <string>

namespace kbx {

// Each share is compared, widened to double, with 0.8, 0.5 and 0.3; later rules win.
std::string GenreName(float action, float strategy, float logic);

}  // namespace kbx
