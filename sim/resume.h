// A career the program lost: killed or crashed with weeks played since the last save. Its
// journal is found when the game starts, and the player may continue from its last finished
// week.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/journal_file.h"

namespace kbx {

struct LostCareer {
  std::filesystem::path path;
  Journal journal;
  int32_t week = 0;  // the last finished week
};

// The most recently written journal of a lost career in `folder`, among those named by a
// career (journals kept aside are not looked at). A journal that cannot be read is kept aside
// and `problems` gets one line saying why.
std::optional<LostCareer> FindLostCareer(const std::filesystem::path& folder,
                                         std::vector<std::string>* problems);

// "Your last game ended in week 40 without being saved. Continue from there?"
std::string ResumeQuestion(const LostCareer& lost);

}  // namespace kbx
