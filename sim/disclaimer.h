// The licence-and-disclaimer shown at start-up until the player agrees to it for good.
#pragma once

#include <string>

#include "core/game_state.h"

namespace kbx {

// The full text of the disclaimer window, lines joined by CR LF.
std::string DisclaimerText();

// True only when <LOAD> ShowDisclaimer of kbx.ini is exactly "True" (no other spelling).
bool ShouldShowDisclaimer(const GameState& state);

// Switches the disclaimer off for later starts: <LOAD> ShowDisclaimer = "False". False (with
// `error` set) when kbx.ini could not be written; the file is then left as it was.
[[nodiscard]] bool AgreeForGood(const GameState& state, std::string* error = nullptr);

}  // namespace kbx
