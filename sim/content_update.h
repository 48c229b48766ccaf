// The content in force kept up to date during play (files/content_file.h reads it), and the
// player told once of each thing in kbx.ini or the name files that cannot be read.
#pragma once

#include "core/frontend.h"
#include "core/game_state.h"

namespace kbx {

// Brings the content up to date (RefreshContent): at the start of every week and after the
// game writes kbx.ini. Each problem the player has not been told yet is said once, in a
// warning titled "kbx.ini"; one that goes away and comes back is said again.
void UpdateContent(GameState& state, Frontend& frontend);

// A new game's reading (RenewContent), its problems told as UpdateContent tells them.
void ReadNewGameContent(GameState& state, Frontend& frontend);

}  // namespace kbx
