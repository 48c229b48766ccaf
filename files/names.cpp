#include "files/names.h"

#include <span>
#include <string>
#include <unordered_map>

#include "files/text_encoding.h"

namespace kbx {

namespace {

std::vector<std::string> NameList(const SectionedFile& names, const std::string& section) {
  const std::span<const std::string> lines = names.Section(section);
  std::vector<std::string> list;
  list.reserve(lines.size());
  // A name line that is not UTF-8 comes from an older hand-made file: read it as Latin-1.
  for (const std::string& line : lines) list.push_back(Utf8OrLatin1(line));
  return list;
}

}  // namespace

PersonNames ReadPersonNames(const SectionedFile& countries, const SectionedFile& names) {
  PersonNames read;
  std::unordered_map<std::string, size_t> setOfCountry;  // by the country's line
  std::unordered_map<std::string, size_t> setNamed;      // by the name set's name
  auto setOf = [&](const std::string& country) {
    if (const auto known = setOfCountry.find(country); known != setOfCountry.end())
      return known->second;
    const std::string set = countries.Value("<" + country + ">", "Nameset");
    auto [at, added] = setNamed.try_emplace(set, read.sets.size());
    if (added)
      read.sets.push_back({NameList(names, "<" + set + "F>"), NameList(names, "<" + set + "L>")});
    setOfCountry.emplace(country, at->second);
    return at->second;
  };
  const std::span<const std::string> list = countries.Section("<COUNTRIES>");
  for (const std::string& country : list) read.countries.push_back(setOf(country));
  // Without a list the draw finds no country, and the game looks for the names of the country
  // without a name: the section <> of the countries file.
  if (read.countries.empty()) {
    const size_t none = setOf("");
    if (!read.sets[none].first.empty() || !read.sets[none].last.empty())
      read.countries.push_back(none);
  }
  return read;
}

}  // namespace kbx
