#include "core/person_names.h"

#include <cstdint>

#include "core/numbers.h"

namespace kbx {

namespace {

// The index drawn for a list of `size` entries; nullopt-like `size` when there is none. One
// number is drawn even from an empty list.
size_t Draw(Random& rng, size_t size) {
  const int64_t k = Int(rng.R() * static_cast<double>(size));
  return k < 0 || k >= static_cast<int64_t>(size) ? size : static_cast<size_t>(k);
}

const std::string& Pick(Random& rng, const std::vector<std::string>& list) {
  static const std::string kNone;
  const size_t k = Draw(rng, list.size());
  return k < list.size() ? list[k] : kNone;
}

}  // namespace

std::string RandomPersonName(const PersonNames& names, Random& rng) {
  static const PersonNames::NameSet kNoNames;
  const size_t country = Draw(rng, names.countries.size());
  const size_t set =
      country < names.countries.size() ? names.countries[country] : names.sets.size();
  const PersonNames::NameSet& from = set < names.sets.size() ? names.sets[set] : kNoNames;
  std::string name = Pick(rng, from.first);
  name += ' ';
  name += Pick(rng, from.last);
  return name;
}

}  // namespace kbx
