// Reading the tuning from kbx.ini: which difficulty section is in force, and its values.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/tuning.h"

namespace kbx {

// Reads every tuning key of `section` of the file at `iniPath`. A missing key (or a missing
// section) gives 0; a number too large for its field stops at the field's edge.
Tuning ReadTuning(const std::filesystem::path& iniPath, std::string_view section);

// The difficulty section in force ("<EASY>" …): <LOAD> Skill as the content in force read it,
// unless the session overrides it.
std::string SkillSection(const GameState& state);

}  // namespace kbx
