// Reading the content the rules use during play (core/content.h) from kbx.ini, the Hall of
// Fame careers file beside it and the name files, into the session that holds it.
#pragma once

#include "core/game_state.h"

namespace kbx {

// A new game's reading: the name files become those kbx.ini names now (CountryFile and
// NameFile of the session), and the content is taken as it reads, as a new game always took
// it: a file that cannot be read gives nothing, a value that is no number counts 0. What
// could not be read is listed in the holder's problems.
void RenewContent(Session& session);

// The content brought up to date when one of its files changed since it was read; a file
// changed within the last two seconds is read again every time. A part that cannot be read
// keeps what the session held: all that kbx.ini gives when kbx.ini cannot be read (missing, no
// file, unreadable, past its size limit), the Hall of Fame year when HOFYear is there but no
// number, the review phrases when ItemNum is there but no number, the names when a name file
// cannot be read. Everything else reads as it stands (a missing key is empty). The holder's
// problems list what could not be read. Before any reading this reads as a new game does,
// keeping the name files the session has; content built in memory is left as it is.
void RefreshContent(Session& session);

}  // namespace kbx
