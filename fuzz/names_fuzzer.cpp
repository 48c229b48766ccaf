// Fuzzes the person names drawn from the countries file and the names file with any contents
// of the two files. The input is "countries file NUL names file".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/person_names.h"
#include "core/random.h"
#include "files/names.h"
#include "fuzz/fuzz_support.h"

using kbx::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> field = kbx::fuzz::Split(data, size, 2);
  const std::filesystem::path& folder = kbx::fuzz::ScratchFolder::Path();
  kbx::fuzz::WriteFile(folder / "countries.ini", field[0]);
  kbx::fuzz::WriteFile(folder / "names.ini", field[1]);

  const kbx::PersonNames names = kbx::ReadPersonNames(kbx::SectionedFile(folder / "countries.ini"),
                                                      kbx::SectionedFile(folder / "names.ini"));
  kbx::Random rng(kbx::fuzz::Hash({reinterpret_cast<const char*>(data), size}));
  for (int i = 0; i < 3; ++i) {
    const std::string name = kbx::RandomPersonName(names, rng);
    // A first name, a blank and a last name; each part is one line of a list.
    Check(name.find(' ') != std::string::npos, "a person name has its blank");
    Check(name.find('\n') == std::string::npos, "a person name is one line");
  }
  return 0;
}
