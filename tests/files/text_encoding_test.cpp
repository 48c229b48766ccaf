/*
 * Checks the rule for reading text: valid UTF-8 passes through unchanged, and anything else is
 * taken byte by byte as Latin-1 and re-encoded as UTF-8. It also checks that name files read
 * through the same rule.
 */
#include "files/text_encoding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "files/names.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

TEST(TextEncoding, Utf8StaysAndAnythingElseIsReadAsLatin1) {
  struct Case {
    std::string in;
    bool utf8;
    std::string out;
  } cases[] = {
      {"Ann Lee", true, "Ann Lee"},
      {"Zo\xC3\xAB \xC3\x89ire", true, "Zo\xC3\xAB \xC3\x89ire"},  // Zoë Éire
      {"\xE4\xB8\xAD", true, "\xE4\xB8\xAD"},                      // a Chinese letter
      {"\xF0\x9F\x8E\xAE", true, "\xF0\x9F\x8E\xAE"},              // outside the first plane
      {"M\xFCller", false, "M\xC3\xBCller"},                       // Müller in Latin-1
      {"\xC9ire", false, "\xC3\x89ire"},                           // a lead byte cut short
      {"\xC0\xAF", false, "\xC3\x80\xC2\xAF"},                     // an overlong "/"
      {"\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xC2\x80"},         // a surrogate
      {"\xE4\xB8", false, "\xC3\xA4\xC2\xB8"},                     // cut at the end
      {"", true, ""},
  };
  // Both calls get the same input, so the verdict and the output must agree: each true case comes
  // back unchanged and each false case comes back re-encoded.
  for (const Case& c : cases) {
    EXPECT_EQ(IsUtf8(c.in), c.utf8) << c.in;
    EXPECT_EQ(Utf8OrLatin1(c.in), c.out) << c.in;
  }
}

// names.ini mixes a Latin-1 line with a UTF-8 line. The expected name keeps both readable, so the
// lines are judged separately rather than as one file.
TEST(TextEncoding, NameFileLinesInLatin1ShowTheirLetters) {
  test::TempFolder dir;
  dir.WriteLines("countries.ini", {"<COUNTRIES>", "Landia", "<Landia>", "Nameset=L", ""});
  dir.WriteRaw("names.ini", "<LF>\r\nJ\xFCrgen\r\n<LL>\r\nZo\xC3\xAB\r\n\r\n");
  const PersonNames names =
      ReadPersonNames(SectionedFile(dir / "countries.ini"), SectionedFile(dir / "names.ini"));
  // With one line in each name section, any draw gives the same name, so the default Random needs
  // no seed.
  Random rng;
  EXPECT_EQ(RandomPersonName(names, rng), "J\xC3\xBCrgen Zo\xC3\xAB");
}

}  // namespace
}  // namespace kbx
