#include "files/names.h"

#include <cctype>
#include <string_view>

#include "core/numbers.h"
#include "files/game_folder.h"
#include "files/sectioned_file.h"
#include "files/text_encoding.h"

namespace kbx {

std::string MonthName(int month) {
  static const char* const kNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
  if (month < 1 || month > 12) return {};
  return kNames[month - 1];
}

std::string DateText(const CurDate& date) {
  return std::to_string(date.Week * 7 - 6) + "-" + MonthName(date.Month) + "-" +
         std::to_string(date.Year);
}

bool IsCharIn(char ch, std::string_view set) { return set.find(ch) != std::string_view::npos; }

std::string RandomWord(Random& rng) {
  constexpr std::string_view kVowels = "aeiou";
  constexpr std::string_view kConsonants = "wrtpsdfghjklzvbnm";
  const int64_t n = Int(rng.R() * 8) + 4;
  std::string word;
  for (int64_t i = 1; i <= n; ++i) {
    std::string_view set;
    if (i > 1 && IsCharIn(word[static_cast<size_t>(i - 2)], kVowels)) {
      set = kConsonants;
    } else if (i > 2 && !IsCharIn(word[static_cast<size_t>(i - 2)], kVowels) &&
               !IsCharIn(word[static_cast<size_t>(i - 3)], kVowels)) {
      set = kVowels;
    } else {
      set = rng.R() >= 0.5 ? kVowels : kConsonants;
    }
    word += set[static_cast<size_t>(Int(rng.R() * static_cast<double>(set.size())))];
  }
  word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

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
