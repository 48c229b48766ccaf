// The names the game gives people (candidates and reviewers): a country drawn from a list, then
// a first and a last name from that country's name set.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/random.h"

namespace kbx {

struct PersonNames {
  struct NameSet {
    std::vector<std::string> first;  // first names, as the game shows them
    std::vector<std::string> last;   // last names
  };
  std::vector<NameSet> sets;
  // The list of countries, one entry a line (a country listed twice is drawn twice as often):
  // each entry is the index in `sets` of that country's names.
  std::vector<size_t> countries;
};

// "First Last": one draw picks the country, one the first name, one the last name, whatever
// the lists hold. An empty list (or a country without names) gives an empty part, so a game
// without names calls everybody " ".
std::string RandomPersonName(const PersonNames& names, Random& rng);

}  // namespace kbx
