/*
 * Reads and writes one section's Hall of Fame across two files. kbx.ini holds each place's holder
 * and cash under the keys HOF<n>N and HOF<n>M. The careers file beside it repeats those two keys
 * and adds HOF<n>C, the career. Reading takes the places from kbx.ini and gives each one the
 * career of an unused careers entry with the same holder and cash. Writing goes to kbx.ini first
 * and only then to the careers file.
 */
#include "files/hall_of_fame_file.h"

#include <utility>

#include "core/career.h"
#include "files/sectioned_file.h"

namespace kbx {

namespace {

// Builds a key from the place and its kind: place 3 with kind 'N' gives "HOF3N".
std::string Key(int place, char kind) { return "HOF" + std::to_string(place) + kind; }

}  // namespace

std::filesystem::path HallOfFameCareersPath(const std::filesystem::path& ini) {
  return ini.parent_path() / kHallOfFameCareersFile;
}

std::vector<HallOfFameEntry> ReadHallOfFame(const std::filesystem::path& ini,
                                            std::string_view section) {
  return ReadHallOfFame(SectionedFile(ini), SectionedFile(HallOfFameCareersPath(ini)), section);
}

std::vector<HallOfFameEntry> ReadHallOfFame(const SectionedFile& list, const SectionedFile& careers,
                                            std::string_view section) {
  struct Known {
    std::string holder, cash, career;
    bool used = false;
  };
  std::vector<Known> known;
  for (int j = 1; j <= kHallOfFamePlaces; ++j) {
    Known k{careers.Value(section, Key(j, 'N')), careers.Value(section, Key(j, 'M')),
            careers.Value(section, Key(j, 'C'))};
    // A careers entry whose C value is not a career id is dropped before any matching, so it can
    // never lend a career to a place.
    if (IsCareerId(k.career)) known.push_back(std::move(k));
  }
  std::vector<HallOfFameEntry> places;
  for (int i = 1; i <= kHallOfFamePlaces; ++i) {
    HallOfFameEntry entry{list.Value(section, Key(i, 'N')), list.Value(section, Key(i, 'M')), {}};
    // The careers file speaks of a place only while kbx.ini still has it as it was written.
    for (Known& k : known) {
      // The used flag lets each careers entry serve one place only. Two places that are both "A/B"
      // with the same cash take the first and second matching entries in careers-file order.
      if (k.used || k.holder != entry.holder || k.cash != entry.cash) continue;
      k.used = true;
      entry.career = k.career;
      break;
    }
    places.push_back(std::move(entry));
  }
  return places;
}

bool WriteHallOfFame(const std::filesystem::path& ini, std::string_view section,
                     const std::vector<HallOfFameEntry>& places, std::string* error,
                     WriteFaults* faults) {
  std::vector<std::pair<std::string, std::string>> list, careers;
  for (int i = 1; i <= kHallOfFamePlaces; ++i) {
    // Places beyond the vector's size are written as empty entries, so every one of the
    // kHallOfFamePlaces keys is overwritten. Entries past that count are ignored.
    const HallOfFameEntry entry = static_cast<size_t>(i) <= places.size()
                                      ? places[static_cast<size_t>(i - 1)]
                                      : HallOfFameEntry{};
    list.emplace_back(Key(i, 'N'), entry.holder);
    list.emplace_back(Key(i, 'M'), entry.cash);
    careers.emplace_back(Key(i, 'N'), entry.holder);
    careers.emplace_back(Key(i, 'M'), entry.cash);
    careers.emplace_back(Key(i, 'C'), entry.career);
  }
  if (!WriteValues(ini, section, list, error, faults)) return false;
  // Best kept, never in the way: without it the places are known by their names.
  (void)WriteValues(HallOfFameCareersPath(ini), section, careers, nullptr, faults);
  return true;
}

}  // namespace kbx
