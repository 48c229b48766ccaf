// The career file: the career's identity kept beside the saved game, under the save's name plus
// its own ending, bound to the save by the saved game's fingerprint. The saved game itself stays
// exactly as it is; a career file that is missing, damaged or of another save never stands in
// the way of a load.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/career.h"
#include "core/game_state.h"
#include "files/file_replace.h"

namespace kbx {

inline constexpr std::string_view kCareerSuffix = ".career";

// A career file holds one identity and one fingerprint: anything larger is not one.
inline constexpr uint64_t kCareerFileLimit = 64u << 10;

// The one line the player reads when the career file could not be written beside the save.
inline constexpr std::string_view kCareerNotKept =
    "The game was saved, but the file that tells this career from others was not kept: after a "
    "load the Hall of Fame knows the career by its player and firm names only.";

// The career file beside the saved game `savePath`.
std::filesystem::path CareerPath(const std::filesystem::path& savePath);

// The whole career file of `career`, bound to the saved-game bytes `savedGame`.
std::string CareerText(const CareerIdentity& career, std::string_view savedGame);

// The identity a career file's `contents` holds for the saved-game bytes `savedGame`, or
// nothing when it is damaged or was written for other bytes.
std::optional<CareerIdentity> ReadCareerText(std::string_view contents, std::string_view savedGame);

// Writes the career file of `state` beside its saved game, by whole-file replacement. False
// (with `error` set) when it could not be written; the saved game is never touched.
[[nodiscard]] bool SaveCareer(const GameState& state, std::string* error = nullptr,
                              WriteFaults* faults = nullptr);

// Gives the game `loaded`, freshly read from the bytes `savedGame` of the save at `savePath`,
// the identity kept beside it. Without a sound career file the loaded game gets a fresh
// identity and is known by its player and firm names as well.
void LoadCareer(GameState& loaded, const std::filesystem::path& savePath,
                std::string_view savedGame);

}  // namespace kbx
