/*
 * Draws 2000 words from seed 3 and checks that each has 4 to 11 letters, is capitalised only at
 * its first letter, uses an alphabet without c, q, x or y, and never has two vowels or three
 * consonants in a row.
 */
#include "core/random_word.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace kbx {
namespace {

TEST(RandomWord, IsPronounceable) {
  Random rng(3);
  const std::string vowels = "aeiou";
  for (int n = 0; n < 2000; ++n) {
    const std::string word = RandomWord(rng);
    ASSERT_GE(word.size(), 4u);
    ASSERT_LE(word.size(), 11u);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(word[0])));
    int vowelRun = 0, consonantRun = 0;
    for (size_t i = 0; i < word.size(); ++i) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(word[i])));
      if (i > 0) {
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(word[i])));
      }
      ASSERT_NE(std::string("aeiouwrtpsdfghjklzvbnm").find(c), std::string::npos) << word;
      const bool vowel = vowels.find(c) != std::string::npos;
      // Each letter extends one run and resets the other, so the limits below count adjacent
      // letters only.
      vowelRun = vowel ? vowelRun + 1 : 0;
      consonantRun = vowel ? 0 : consonantRun + 1;
      EXPECT_LT(vowelRun, 2) << word;
      EXPECT_LT(consonantRun, 3) << word;
    }
  }
}

}  // namespace
}  // namespace kbx
