/*
 * Looks in a folder for the journal of a career that stopped with finished weeks unsaved, and
 * words the question put to the player about it. FindLostCareer first lists candidate files by
 * extension and name, then reads each one, keeps unreadable ones aside, and retains the lost
 * career whose file was written most recently.
 */
#include "sim/resume.h"

#include <system_error>

#include "core/career.h"
#include "sim/journaling.h"
#include "sim/replay.h"

namespace kbx {

std::optional<LostCareer> FindLostCareer(const std::filesystem::path& folder,
                                         std::vector<std::string>* problems) {
  std::optional<LostCareer> found;
  std::filesystem::file_time_type newest{};
  std::error_code error;
  std::vector<std::filesystem::path> journals;
  // A folder that cannot be opened or listed ends the listing quietly with what was gathered so
  // far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& path = it->path();
    const std::string stem = path.stem().string();
    if (path.extension() == kJournalSuffix && (IsCareerId(stem) || stem == "career") &&
        it->is_regular_file(error))
      journals.push_back(path);
  }
  for (const std::filesystem::path& path : journals) {
    LostCareer lost;
    std::string why;
    // Read as possibly unfinished, since a lost career by definition has no end record.
    if (!ReadJournal(path, lost.journal, &why, JournalEnd::kMayBeUnfinished)) {
      KeepAside(path);
      if (problems) problems->push_back("This journal was kept aside: " + why);
      continue;
    }
    if (!EndedUnsaved(lost.journal)) continue;
    const auto written = std::filesystem::last_write_time(path, error);
    // On equal times, the journal found earlier is kept. A journal whose write time cannot be read
    // skips the comparison and replaces whatever was found.
    if (found && !error && written <= newest) continue;
    newest = written;
    lost.path = path;
    lost.week = LastFinishedWeek(lost.journal);
    found = std::move(lost);
  }
  return found;
}

std::string ResumeQuestion(const LostCareer& lost) {
  return "Your last game ended in week " + std::to_string(lost.week) +
         " without being saved. Continue from there?";
}

}  // namespace kbx
