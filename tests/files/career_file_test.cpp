/*
 * Checks that CareerText ties a career identity to one save's bytes, that ReadCareerText gives it
 * back only for those bytes and an intact text, and that each NewCareerIdentity gives a valid,
 * different id with matchByName off.
 */
#include "files/career_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kbx {
namespace {

TEST(CareerFile, KeepsTheIdentityOfItsOwnSaveOnly) {
  const std::string save = "saved game bytes\r\n";
  const CareerIdentity career{"0123456789abcdef", true};
  const std::string text = CareerText(career, save);
  const std::optional<CareerIdentity> read = ReadCareerText(text, save);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->id, career.id);
  EXPECT_TRUE(read->matchByName);

  // Another save's file, or a damaged one, gives nothing.
  std::string noNames = text;
  noNames.replace(noNames.find("Names=1"), 7, "Names=x");
  std::string badId = text;
  // Z is not one of the characters the stored id is made of.
  badId.replace(badId.find("Career=0"), 8, "Career=Z");
  const std::string cases[] = {"", "kbx career 1\r\n", noNames, badId,
                               text.substr(0, text.size() - 2) + "\r\nMore=1\r\n"};
  EXPECT_FALSE(ReadCareerText(text, "another save\r\n"));
  for (const std::string& damaged : cases) EXPECT_FALSE(ReadCareerText(damaged, save)) << damaged;
}

TEST(CareerFile, NewIdentitiesDiffer) {
  const CareerIdentity a = NewCareerIdentity(), b = NewCareerIdentity();
  EXPECT_TRUE(IsCareerId(a.id));
  EXPECT_FALSE(a.matchByName);
  EXPECT_NE(a.id, b.id);
}

}  // namespace
}  // namespace kbx
