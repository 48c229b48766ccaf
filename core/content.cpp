/*
 * Lookups into the read-only content that never fail: a missing key, section or content yields a
 * reference to a function-local static empty value, which lives as long as the program.
 */
#include "core/content.h"

namespace kbx {

const std::string& ReviewPhrases::Phrase(const std::string& key) const {
  static const std::string kNone;
  const auto found = phrases.find(key);
  return found == phrases.end() ? kNone : found->second;
}

const std::vector<HallOfFameEntry>& Content::PlacesOf(std::string_view section) const {
  static const std::vector<HallOfFameEntry> kNone;
  // Brackets are added only when the name does not already start with '<'.
  const std::string header = !section.empty() && section[0] == '<'
                                 ? std::string(section)
                                 : "<" + std::string(section) + ">";
  for (const HallOfFameList& list : hallOfFame)
    if (list.section == header) return list.places;
  return kNone;
}

const Content& ContentHolder::Current() const {
  static const Content kEmpty;
  return current ? *current : kEmpty;
}

}  // namespace kbx
