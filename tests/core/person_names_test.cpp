#include "core/person_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/builders.h"

namespace kbx {
namespace {

TEST(PersonNames, AFirstAndALastNameOfTheDrawnCountry) {
  PersonNames names = test::PersonNamesOf({"Ann", "Eve"}, {"Lee"});
  names.sets.push_back({{"Jo"}, {"Ray"}});
  names.countries = {0, 1, 1};
  Random rng(3);
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(RandomPersonName(names, rng));
  EXPECT_EQ(seen, (std::set<std::string>{"Ann Lee", "Eve Lee", "Jo Ray"}));
}

// Three draws for every name, whatever the lists hold, so that the names files never change
// what a seeded game draws after them.
TEST(PersonNames, EveryNameDrawsThreeTimesAndAMissingPartIsEmpty) {
  PersonNames lastOnly = test::PersonNamesOf({}, {"Lee"});
  PersonNames brokenCountry;
  brokenCountry.countries = {4};  // a country whose name set is not there
  const struct {
    const char* what;
    PersonNames names;
    std::string name;
  } cases[] = {
      {"no names at all", PersonNames{}, " "},
      {"no first names", lastOnly, " Lee"},
      {"a country without its set", brokenCountry, " "},
      {"a whole name", test::PersonNamesOf({"Ann"}, {"Lee"}), "Ann Lee"},
  };
  for (const auto& c : cases) {
    Random rng(9);
    EXPECT_EQ(RandomPersonName(c.names, rng), c.name) << c.what;
    EXPECT_EQ(rng.Drawn(), 3u) << c.what;
  }
}

}  // namespace
}  // namespace kbx
