// The save and load commands as the player meets them: the question, the wait box while the
// file is written or read, and the message when it went wrong. They talk to the player only
// through Frontend, so the main window merely calls them.
#pragma once

#include "core/frontend.h"
#include "core/game_state.h"

namespace kbx {

// Asks "Are you sure? This action replaces your previous save!"; on OK writes the saved game
// and the firm's history beside it under the wait box. True when the game was saved. A save
// that failed leaves the previous one whole and says why.
bool AskAndSave(const GameState& state, Frontend& frontend);

// Asks "Are you sure?"; on OK loads the saved game under the wait box. True when the saved
// game replaced the running one (the main window then shows its cash, date and caption). A
// file that does not load is reported, and the running game goes on untouched; a history file
// beside it that cannot be read at all is named after the load, with the cause.
bool AskAndLoad(GameState& state, Frontend& frontend);

}  // namespace kbx
