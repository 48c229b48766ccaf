// Playing a career again from its journal, without a window, and finding the first week that
// came out differently.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "files/journal_file.h"

namespace kbx {

struct ReplayResult {
  enum class Status {
    kMatched,  // every week came out as written
    kDiffers,  // week `week` came out differently in `part`
    kCannot,   // the journal cannot be played again: `why`
  };
  Status status = Status::kMatched;
  int32_t week = 0;  // the first week that differs
  std::string part;  // which part of the game: "the generator's position", "the cash", …
  std::string why;
  int32_t weeks = 0;  // weeks played again
};

// Plays `journal` again from its new game with the kbx.ini and name files of `folder` (and
// `dataFolder` for what the folder lacks). Nothing is written: no kbx.ini, no saved game.
// With `played`, the game as it stands after week `untilWeek` (or after the last week when
// `untilWeek` is negative) is moved there when the replay matched.
ReplayResult ReplayJournal(const Journal& journal, const std::filesystem::path& folder,
                           const std::filesystem::path& dataFolder, GameState* played = nullptr,
                           int32_t untilWeek = -1);

// The last week whose digest the journal holds; 0 when it holds none.
int32_t LastFinishedWeek(const Journal& journal);

// Whether the journal is of a career the program lost: it has no end record and weeks finished
// after its last save.
bool EndedUnsaved(const Journal& journal);

// The first part of the game in which two digests differ, in the words a replay reports; empty
// when they are the same.
std::string DifferingPart(const WeekDigest& written, const WeekDigest& played);

}  // namespace kbx
