// The shipped review phrases against the games their kinds are picked for. A kind is picked
// by comparing the game with the chosen reviewer's own level, which may lie anywhere from 0 to
// 1, so a phrase may say how the game suits this reviewer, never how the game is outright: a
// "Bug+" phrase is printed for a game free of bugs and for a buggy one that a lenient reviewer
// forgives, a "Bug-" phrase for a game of one bug that a strict reviewer does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "files/sectioned_file.h"

namespace kbx {
namespace {

struct KindClaims {
  const char* kind;
  std::vector<const char*> mustNotSay;
};

// Words that speak of the game outright: no kind that compares with a reviewer's level may use
// them. The Start and verdict phrases follow the stars and are not held to this.
const std::vector<const char*> kOutright = {" no ",  " none", " never",       "nothing", " always",
                                            "every", " all ", "not a single", "not one"};

// What each kind must not claim beyond its condition.
const KindClaims kClaims[] = {
    {"Reputation+", {"rarely", "more winners", "half the battle", "fine nose"}},
    {"Reputation-", {"turkeys", "rubbish", "coaster", "live down"}},
    {"Action--", {"no frantic", "few and far"}},
    {"Action-+", {"one long", "relentless", "so much"}},
    {"Action++", {"never lets up", "fast and furious", "arcade rush"}},
    {"Action+-", {"where are", "most exciting thing", "nothing went"}},
    {"Logic--", {"no fiendish", "none of"}},
    {"Logic-+", {"stuffed with", "grandmaster", "so fiendish"}},
    {"Logic++", {"devilishly", "little gem", "true thinker"}},
    {"Logic+-", {"goldfish", "hardly a thought", "left the thinking out"}},
    {"Strategy--", {"skips the", "no maps"}},
    {"Strategy-+", {"drowns", "moon landing", "every move"}},
    {"Strategy++", {"deep and rewarding", "every decision", "feast"}},
    {"Strategy+-", {"bored stiff", "game of snap", "puddle", "never bothered"}},
    {"Quality+", {"top-notch", "not cut a single", "craftsmanship shows"}},
    {"Quality-", {"potato", "burps", "shoddy", "woodwork"}},
    {"Tech+", {"marvel", "state of the art", "very limits"}},
    {"Tech-", {"stone age", "abacus", "a century", "two years"}},
    // Printed for a game free of bugs and for a forgiven buggy one alike: neither that bugs
    // were met nor that there are none.
    {"Bug+",
     {"no bugs", "bug-free", "rock solid", "flawless", "we found", "we met", "its bugs", "testers",
      "glitch,"}},
    // Printed for a game of a single bug as well: not that bugs are many or crashes frequent.
    {"Bug-", {"everywhere", "so often", "tally", "picnic", "riddled", "unplayable"}},
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return " " + text + " ";
}

TEST(ReviewPhrases, NoShippedPhraseClaimsMoreThanItsConditionGuarantees) {
  const SectionedFile ini(std::string(KBX_DATA_DIR) + "/kbx.ini");
  const std::string media = ini.Value("<LOAD>", "Media");
  const int variants = std::stoi(ini.Value(media, "ItemNum"));
  ASSERT_GE(variants, 1);
  for (const KindClaims& k : kClaims) {
    for (int v = 1; v <= variants; ++v) {
      const std::string key = std::string(k.kind) + std::to_string(v);
      const std::string phrase = Lower(ini.Value(media, key));
      ASSERT_GT(phrase.size(), 3u) << key << " is missing";
      std::vector<const char*> claims = kOutright;
      claims.insert(claims.end(), k.mustNotSay.begin(), k.mustNotSay.end());
      for (const char* claim : claims)
        EXPECT_EQ(phrase.find(claim), std::string::npos) << key << " says \"" << claim << "\"";
    }
  }
}

}  // namespace
}  // namespace kbx
