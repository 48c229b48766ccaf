#include "files/names.h"

#include <string_view>

#include "core/numbers.h"
#include "files/game_folder.h"
#include "files/sectioned_file.h"
#include "files/text_encoding.h"

namespace kbx {

namespace {

std::string Pick(Random& rng, std::span<const std::string> list) {
  const int64_t k = Int(rng.R() * static_cast<double>(list.size()));
  if (k < 0 || k >= static_cast<int64_t>(list.size())) return {};
  return list[static_cast<size_t>(k)];
}

}  // namespace

NameFiles::NameFiles(const GameState& state)
    : countries_(FindGameFile(state, state.CountryFile)),
      names_(FindGameFile(state, state.NameFile)) {}

std::string NameFiles::RandomPersonName(Random& rng) const {
  const std::string country = Pick(rng, countries_.Section("<COUNTRIES>"));
  const std::string set = countries_.Value("<" + country + ">", "Nameset");
  const auto first = names_.Section("<" + set + "F>");
  const auto last = names_.Section("<" + set + "L>");
  // A name line that is not UTF-8 comes from an older hand-made file: read it as Latin-1.
  const std::string firstName = Utf8OrLatin1(Pick(rng, first));
  const std::string lastName = Utf8OrLatin1(Pick(rng, last));
  return firstName + " " + lastName;
}

std::string RandomPersonName(GameState& state) {
  return NameFiles(state).RandomPersonName(state.rng);
}

}  // namespace kbx
