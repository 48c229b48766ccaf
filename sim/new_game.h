// Setting up a new game and the weekly candidate refresh.
#pragma once

#include <string>

#include "core/frontend.h"
#include "core/game_state.h"

namespace kbx {

// The whole new-game set-up: reads kbx.ini and the name files afresh (ReadNewGameContent),
// asks for the player's and the firm's names, reads the tuning of the difficulty in force,
// draws publishers, exhibitions, reviewers and candidates, and shows the exhibition schedule.
// The main window's pictures are not its business.
// The tuning is checked first (CheckTuning): values the game cannot work with are shown in a
// warning titled "kbx.ini", nothing is asked or set up, and the result is false.
bool InitGame(GameState& state, Frontend& frontend);

// Gives all fifteen candidates new names (from the content in force), skills, hire fees and
// wages.
void AddPrg(GameState& state);

// Draws the five exhibition dates, no two on the same month and week.
void DrawExpoDates(GameState& state);

// The exhibition schedule shown under "Remember!": five lines joined by CR LF.
std::string BuildExpoNotice(const GameState& state);

// The main window's caption: Corvalin(chairman - Tamsin).
std::string MainCaption(const GameState& state);

}  // namespace kbx
