// Fuzzes the person names drawn from the countries file and the names file with any contents
// of the two files. The input is "countries file NUL names file".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "files/names.h"
#include "fuzz/fuzz_support.h"

using kbx::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> field = kbx::fuzz::Split(data, size, 2);
  const std::filesystem::path& folder = kbx::fuzz::ScratchFolder::Path();
  kbx::fuzz::WriteFile(folder / "countries.ini", field[0]);
  kbx::fuzz::WriteFile(folder / "names.ini", field[1]);

  kbx::GameState state;
  state.session.folder = folder;
  state.CountryFile = "countries.ini";
  state.NameFile = "names.ini";
  state.rng.Seed(kbx::fuzz::Hash({reinterpret_cast<const char*>(data), size}));
  for (int i = 0; i < 3; ++i) {
    const std::string name = kbx::RandomPersonName(state);
    // A first name, a blank and a last name; each part is one line of a list.
    Check(name.find(' ') != std::string::npos, "a person name has its blank");
    Check(name.find('\n') == std::string::npos, "a person name is one line");
  }
  return 0;
}
