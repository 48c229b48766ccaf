// The saved game: one plain text file, one value a line, CR LF after every line. Its path is
// SaveFile of <LOAD> in kbx.ini, relative to the game folder; there is one save place, and
// every save replaces the previous one (which is kept beside it as a backup).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "files/file_replace.h"

namespace kbx {

// The backup of the previous save sits beside the save, under its name plus this ending.
inline constexpr std::string_view kBackupSuffix = ".bak";

// A whole number as a save line holds it: a blank (0 or more) or "-", the digits, a blank.
// 1500 -> " 1500 ", -200 -> "-200 ".
std::string SavedNumberText(int32_t value);

// A Single as a save line holds it: sign as for whole numbers, at most seven significant
// digits, a decimal point only when the value is not whole, no 0 before the point, and an
// exponent for very large or very small values. 0.5 -> " .5 ", -0.25 -> "-.25 ",
// 1 -> " 1 ", 1.5 -> " 1.5 ", 0.00001 -> " 1E-05 ".
std::string SavedSingleText(float value);

// An employee's line in the saved game: "Name/Pay/Project/Skill". The name never holds a "/"
// (StaffName), so the three numbers are the last three fields; a line with fewer fields reads
// as far as it goes, and a field that is no plain number reads as Val reads it.
std::string EncodeStaff(const StaffMember& member);
StaffMember DecodeStaff(std::string_view text);

// The line the next save writes for `member`: the line he was loaded from while his record
// still reads as it says, else his record in the line's form.
std::string SavedStaffLine(const StaffMember& member);

// The largest saved game read: a twenty-year game saves in about 40 KB, and one with every
// project and market game there may be in about 6 MB. A larger file is refused unread.
inline constexpr uint64_t kSavedGameLimit = 64u << 20;

// The complete saved-game file of `state`, byte for byte. A text value never carries a line
// break into the file: CR and LF inside a text are written as blanks.
std::string SavedGameText(const GameState& state);

// A hash (DigestHash) of every value the saved game holds, in the file's order, taken from
// the values rather than their text (a number as its bytes, a fraction as its bits): states
// whose saved games differ hash differently, at a small part of the cost of the file.
uint64_t SavedGameValuesHash(const GameState& state);

// The saved game's path: SaveFile of <LOAD> in kbx.ini, relative to the game folder.
// nullopt (with `error` set) when kbx.ini names no save file.
std::optional<std::filesystem::path> SaveFilePath(const GameState& state,
                                                  std::string* error = nullptr);

// Writes the saved game. The previous save is first copied to its backup, then the new file
// replaces it whole, so at every moment the save's name holds a complete save. False (with
// `error` set) when anything failed; the previous save is then left exactly as it was.
[[nodiscard]] bool SaveGame(const GameState& state, std::string* error = nullptr,
                            WriteFaults* faults = nullptr);

// Prepares a state for a load: the content is brought up to date (RefreshContent), the tuning
// of the difficulty in force is read again from kbx.ini and the staff is emptied.
void ReInitGame(GameState& state);

// Reads the saved-game file's `contents` into `state`, which ReInitGame has prepared.
// `fileName` names the file in messages. False (with `error` naming the line) when the file
// is damaged; `state` is then half-read and must be thrown away.
[[nodiscard]] bool ReadSavedGameText(std::string_view contents, std::string_view fileName,
                                     GameState& state, std::string* error = nullptr);

// Loads the saved game into the running game. The whole file is read into a fresh copy
// first; only a file that reads cleanly to its end replaces the running game. False (with
// `error` set, naming the file and the line) otherwise, and `state` is untouched. The firm's
// history is read from its own file beside the save (LoadHistory); `note` (when given) gets
// the line to show when that file is there but cannot be read, and is empty otherwise.
// Loaded projects are not engine-compatible: the file does not say, and a project that
// wrongly raised the firm's technology could not be undone.
[[nodiscard]] bool LoadGame(GameState& state, std::string* error = nullptr,
                            std::string* note = nullptr);

}  // namespace kbx
