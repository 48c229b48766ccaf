// Sectioned text files (kbx.ini and the name files): named sections of key=value lines or of
// plain list lines, CR LF line ends. Every call that names a file opens it, does its work and
// closes it, so an edit made between two calls is always seen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/file_replace.h"

namespace kbx {

struct ParsedFile;

// The largest sectioned file read (kbx.ini, a name file): the shipped kbx.ini is 13 KB, so
// this is far beyond one with long phrase sections, or a name file of every name there is. A
// larger file reads as missing.
inline constexpr uint64_t kSectionedFileLimit = 16u << 20;

// A file's contents as they stood when it was opened, for many look-ups that do not look at
// the disk again (ReadValue opens the file anew each time). A missing file is empty.
class SectionedFile {
 public:
  explicit SectionedFile(const std::filesystem::path& path);
  // Contents already read (ReadWholeFile), for a reader that must know why a file could not be.
  static SectionedFile FromContents(std::string_view contents);

  // As ReadValue, on the opened contents.
  std::string Value(std::string_view section, std::string_view key) const;
  // The lines of a list section, in file order, blank lines included; they are not copied.
  // The file's last line is never an entry. A missing file or section gives an empty list;
  // at most `limit` entries.
  std::span<const std::string> Section(std::string_view section, size_t limit = 1000) const;
  // Every line of a key section as key and value, in file order, the file's last line
  // included; a line without "=" is a key with an empty value.
  std::vector<std::pair<std::string, std::string>> Keys(std::string_view section) const;

 private:
  SectionedFile() = default;
  std::shared_ptr<const ParsedFile> file_;
};

// "LOAD" and "<LOAD>" name the same section.
std::string SectionHeader(std::string_view section);

// The value of `key` in `section`, or the empty text (also for a missing file).
std::string ReadValue(const std::filesystem::path& path, std::string_view section,
                      std::string_view key);

// Sets `key` in `section` to `value`, rewriting the file through a temporary file. A section
// the file lacks is added at its end. False (with `error` set) when the file could not be
// written; the old file is then untouched.
[[nodiscard]] bool WriteValue(const std::filesystem::path& path, std::string_view section,
                              std::string_view key, std::string_view value,
                              std::string* error = nullptr, WriteFaults* faults = nullptr);

// Several keys of one section written at once, in order, exactly as that many WriteValue
// calls would leave the file, but with one rewrite: either all of them land or none.
[[nodiscard]] bool WriteValues(const std::filesystem::path& path, std::string_view section,
                               const std::vector<std::pair<std::string, std::string>>& values,
                               std::string* error = nullptr, WriteFaults* faults = nullptr);

// Splits file contents into lines: CR LF or a lone LF ends a line; a final line end does not
// start another line.
std::vector<std::string> SplitLines(std::string_view contents);

}  // namespace kbx
