// The Hall of Fame on disk: ten places per difficulty in kbx.ini (the holder "Player/Firm" and
// the cash), and beside kbx.ini a file of its own that names the career of each place, so that
// a career loaded back and played on keeps one place. kbx.ini keeps its keys exactly as they
// are; a place the careers file does not name (written before it, or by hand) has no career.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/content.h"
#include "files/file_replace.h"
#include "files/sectioned_file.h"

namespace kbx {

// The careers file's name, in the folder of kbx.ini.
inline constexpr std::string_view kHallOfFameCareersFile = "kbx-careers.ini";

// The careers file beside `ini`.
std::filesystem::path HallOfFameCareersPath(const std::filesystem::path& ini);

// The ten places of `section`, as kbx.ini has them (a missing key reads empty), each with the
// career the careers file names for a place of the same holder and cash.
std::vector<HallOfFameEntry> ReadHallOfFame(const std::filesystem::path& ini,
                                            std::string_view section);
// The same, from kbx.ini and the careers file as they were read.
std::vector<HallOfFameEntry> ReadHallOfFame(const SectionedFile& ini, const SectionedFile& careers,
                                            std::string_view section);

// Writes the ten places of `section` to kbx.ini in one rewrite, then their careers to the
// careers file. False (with `error` set) when kbx.ini could not be written: it then keeps what
// it had. The careers file is written only after kbx.ini; when it cannot be, the places stand
// without their careers and are known by their names.
[[nodiscard]] bool WriteHallOfFame(const std::filesystem::path& ini, std::string_view section,
                                   const std::vector<HallOfFameEntry>& places,
                                   std::string* error = nullptr, WriteFaults* faults = nullptr);

}  // namespace kbx
