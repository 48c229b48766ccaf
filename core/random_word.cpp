/*
 * Builds a word from the generator: one draw sets its length, Int(R × 8) + 4. Each letter then
 * takes an optional vowel-or-consonant coin draw and one letter draw, so how many numbers a word
 * uses depends on its letters.
 */
#include "core/random_word.h"

#include <cctype>
#include <string_view>

#include "core/numbers.h"

namespace kbx {

namespace {

// True when `ch` is one of the characters of `set`.
bool IsCharIn(char ch, std::string_view set) { return set.find(ch) != std::string_view::npos; }

}  // namespace

std::string RandomWord(Random& rng) {
  constexpr std::string_view kVowels = "aeiou";
  constexpr std::string_view kConsonants = "wrtpsdfghjklzvbnm";
  const int64_t n = Int(rng.R() * 8) + 4;
  std::string word;
  for (int64_t i = 1; i <= n; ++i) {
    std::string_view set;
    // Positions count from 1, so word[i - 2] is the previous letter: a vowel is followed by a
    // consonant, and two consonants by a vowel.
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

}  // namespace kbx
