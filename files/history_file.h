// The history file: the firm's history kept beside the saved game, under the save's name plus
// its own ending. The saved game itself stays exactly as it is; a history file that is
// missing, damaged or of another game never stands in the way of a load.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "files/file_replace.h"

namespace kbx {

// The history file sits beside the saved game, under its name plus this ending. It goes beside
// the save as the player named it: beside a link, not beside the file the link names.
inline constexpr std::string_view kHistorySuffix = ".history";

// The one line the player reads when the history could not be written beside the save.
inline constexpr std::string_view kHistoryNotKept =
    "The game was saved, but its history (the statistics of the weeks played) was not kept.";

// The largest history file read: a twenty-year history is under 1 MB, so this is far beyond
// the weekly lines of a hundred years. A larger one is left aside unread, like a damaged one.
inline constexpr uint64_t kHistoryFileLimit = 256u << 20;

// The history file beside the saved game `savePath`.
std::filesystem::path HistoryPath(const std::filesystem::path& savePath);

// The fingerprint that binds a history file to its saved game: the 64-bit FNV-1a hash of the
// saved game's bytes (offset basis 0xcbf29ce484222325, prime 0x100000001b3, one byte at a
// time). The same on every machine; it tells one saved game from another, nothing more.
uint64_t SavedGameFingerprint(std::string_view savedGame);

// The whole history file of `state`, the current week brought up to date (see CloseWeek),
// bound to the saved game SavedGameText(state).
std::string HistoryText(const GameState& state);

// Reads a history file's `contents` for the game `loaded`, just read from the saved-game bytes
// `savedGame`. False (with `why` set) when the file is damaged or belongs to another game: it
// must have been written with these very saved-game bytes (a file of the first format, which
// does not say, must end on a week of the loaded game's date and cash), end at the loaded
// game's date, name the same firm, run week after week, and name only the firm's own games.
// `history` is set only on success.
[[nodiscard]] bool ReadHistoryText(std::string_view contents, const GameState& loaded,
                                   std::string_view savedGame, History& history,
                                   std::string* why = nullptr);

// Writes the history beside the saved game, by the same whole-file replacement as the save.
// False (with `error` set) when it could not be written; the saved game is never touched.
[[nodiscard]] bool SaveHistory(const GameState& state, std::string* error = nullptr,
                               WriteFaults* faults = nullptr);

// Gives the game `loaded`, freshly read from the bytes `savedGame` of the save at `savePath`,
// the history kept beside it. A missing, damaged or foreign history file is left aside: the
// history then starts at the loaded week, the weeks before it not known. Returns the one line
// the player reads when a history file is there but cannot be read at all (past its size, a
// folder, a named pipe, a read error), naming the file and the cause; empty otherwise.
std::string LoadHistory(GameState& loaded, const std::filesystem::path& savePath,
                        std::string_view savedGame);

}  // namespace kbx
