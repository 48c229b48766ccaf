/*
 * Tests the disclaimer text, the ShowDisclaimer check and AgreeForGood. Each case writes its own
 * kbx.ini into a TempFolder and points state.session.folder at it, so the cases share no files.
 */
#include "sim/disclaimer.h"

#include <gtest/gtest.h>

#include "files/sectioned_file.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

// The text is a fixed heading and paragraph followed by exactly three non-empty contact lines,
// with CRLF breaks and no break after the last line.
TEST(Disclaimer, TextIsAssembledPieceByPieceWithCrLfBreaks) {
  const std::string expected =
      "License and Disclaimer\r\n"
      "\r\n"
      "All names (except publishers and developers names) used in this program are entirely "
      "random so there may be some concidences with real trademarks. In that case author "
      "notifies you that it's trademarks of respective organisations and people so \"don't "
      "blame me, I just work here\". Author doesn't respond for any damage caused by this "
      "program to you, your computer or your pet tortoise. You have to use it AT YOUR OWN RISK. "
      "Although author confirms that there isn't any destructive code in this program. Author "
      "doesn't respond for wrong using of this program, doesn't respond for that folks who use "
      "this program in harmful purposes and doesn't respond for troyans in this program :)."
      "\r\nMy coordinates:\r\n";
  const std::string text = DisclaimerText();
  ASSERT_GE(text.size(), expected.size());
  EXPECT_EQ(text.substr(0, expected.size()), expected);

  // Then exactly three contact lines: postal address, e-mail, web address; no break after
  // the last, and no lone LF anywhere.
  const std::vector<std::string> contacts = SplitLines(text.substr(expected.size()));
  ASSERT_EQ(contacts.size(), 3u);
  EXPECT_NE(contacts[1].find("@example.org"), std::string::npos);
  EXPECT_NE(contacts[2].find("example.org"), std::string::npos);
  for (const std::string& line : contacts) EXPECT_FALSE(line.empty());
  EXPECT_NE(text.back(), '\n');
  // Every LF must follow a CR, so no line ends with a lone LF.
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      EXPECT_EQ(text[i - 1], '\r') << "at " << i;
    }
}

// Only the exact value True in the <LOAD> section shows the disclaimer; other letter cases, a
// trailing space, an empty value and a missing key do not.
TEST(Disclaimer, ShownOnlyForExactlyTrue) {
  struct Case {
    const char* line;  // the <LOAD> line, or nullptr for a missing key
    bool shown;
  } cases[] = {
      {"ShowDisclaimer=True", true},
      {"ShowDisclaimer=true", false},
      {"ShowDisclaimer=TRUE", false},
      {"ShowDisclaimer=False", false},
      {"ShowDisclaimer=True ", false},
      {"ShowDisclaimer=", false},
      {nullptr, false},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    // For the missing-key case another line takes its place, so the section keeps the same shape.
    folder.WriteLines("kbx.ini",
                      {"<LOAD>", c.line != nullptr ? c.line : "Skill=<EASY>", "Text=<TEXT>", ""});
    GameState state;
    state.session.folder = folder.path();
    EXPECT_EQ(ShouldShowDisclaimer(state), c.shown) << (c.line ? c.line : "(missing)");
  }

  // A folder that does not exist gives false rather than showing the disclaimer.
  GameState nowhere;
  nowhere.session.folder = "/nonexistent-kbx-folder";
  EXPECT_FALSE(ShouldShowDisclaimer(nowhere));
}

// Only the value of ShowDisclaimer changes; the other lines and sections stay in order, and the
// file is written back with CRLF breaks, including the final empty line.
TEST(Disclaimer, AgreeingForGoodWritesFalseAndKeepsTheRest) {
  test::TempFolder folder;
  folder.WriteLines("kbx.ini", {"<LOAD>", "ShowDisclaimer=True", "Skill=<HARD>", "<TEXT>",
                                "Publisher1=Acme", ""});
  GameState state;
  state.session.folder = folder.path();
  std::string error;
  ASSERT_TRUE(AgreeForGood(state, &error)) << error;
  EXPECT_EQ(folder.Read("kbx.ini"),
            "<LOAD>\r\nShowDisclaimer=False\r\nSkill=<HARD>\r\n<TEXT>\r\nPublisher1=Acme\r\n\r\n");
  EXPECT_FALSE(ShouldShowDisclaimer(state));
}

TEST(Disclaimer, AgreeingForGoodReportsAFileThatCannotBeWritten) {
  test::TempFolder folder;
  // A folder at the file's path makes the write fail, which AgreeForGood reports by returning
  // false with a message in error.
  std::filesystem::create_directory(folder / "kbx.ini");  // a folder where the file should be
  GameState state;
  state.session.folder = folder.path();
  std::string error;
  EXPECT_FALSE(AgreeForGood(state, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kbx
