// Fuzzes the sectioned-file reader and writer (kbx.ini and the name files) with any file
// contents. The input is "section NUL key NUL value NUL file contents".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_replace.h"
#include "files/sectioned_file.h"
#include "fuzz/fuzz_support.h"

using kbx::fuzz::Check;

namespace {

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }
bool HasLineEnd(std::string_view text) { return text.find('\n') != text.npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> field = kbx::fuzz::Split(data, size, 4);
  const std::string_view section = field[0], key = field[1], value = field[2];
  const std::string_view contents = field[3];
  const std::filesystem::path ini = kbx::fuzz::ScratchFolder::Path() / "kbx.ini";
  kbx::fuzz::WriteFile(ini, contents);

  const std::string before = kbx::ReadValue(ini, section, key);
  Check(!HasLineEnd(before), "a value read never holds a line end");
  for (size_t limit : {size_t{0}, size_t{3}, size_t{1000}}) {
    const kbx::SectionedFile file(ini);
    const std::span<const std::string> list = file.Section(section, limit);
    Check(list.size() <= limit, "a list section holds at most `limit` entries");
    for (const std::string& entry : list)
      Check(!HasLineEnd(entry) && (entry.empty() || entry[0] != '<'),
            "a list entry is one line that starts no section");
  }

  std::string error;
  const bool written = kbx::WriteValue(ini, section, key, value, &error);
  Check(written, "kbx.ini in the scratch folder can be written");
  // A key and value the file can hold read back as written. A key with "=" or starting with
  // "<", or any line break, cannot be held by the format and is not looked at.
  const bool holdable = !key.empty() && key.find('=') == key.npos && key[0] != '<' &&
                        !HasLineBreak(key) && !HasLineBreak(value) && !HasLineBreak(section) &&
                        kbx::SectionHeader(section) != "<" + std::string(key);
  if (holdable) {
    Check(kbx::ReadValue(ini, section, key) == value, "a written value reads back");
    // Writing the same value again changes nothing.
    std::string first, second;
    kbx::ReadWholeFile(ini, first, kbx::kSectionedFileLimit);
    Check(kbx::WriteValue(ini, section, key, value), "kbx.ini can be written again");
    kbx::ReadWholeFile(ini, second, kbx::kSectionedFileLimit);
    Check(first == second, "writing a value twice gives the same file");
  }
  return 0;
}
