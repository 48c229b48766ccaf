/*
 * Gives each test its own directory: the constructor makes a unique one with mkdtemp and the
 * destructor removes it with everything in it. Files are written and read in binary mode, so CR LF
 * line ends pass through unchanged.
 */
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kbx::test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kbx-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, which is why it is given the string's own writable
  // buffer.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::WriteLines(std::string_view name,
                            std::initializer_list<std::string_view> lines) const {
  std::string text;
  for (std::string_view line : lines) (text += line) += "\r\n";
  WriteRaw(name, text);
}

void TempFolder::WriteRaw(std::string_view name, std::string_view bytes) const {
  // trunc replaces any earlier content of the file.
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string TempFolder::Read(std::string_view name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace kbx::test
