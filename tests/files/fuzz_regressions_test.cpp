// Inputs that once stopped a fuzz target, kept as ordinary tests. The input files themselves
// lie in fuzz/regressions/<target>/ and are replayed whole by the FuzzCorpus tests; here the
// behaviour each one pinned down is stated plainly.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/game_state.h"
#include "core/numbers.h"
#include "files/names.h"
#include "files/saved_game.h"
#include "tests/support/builders.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

using test::TempFolder;

// numbers/tiny_negative_double.bin, numbers/large_whole_double.bin: Int is the floor right
// next to zero and for whole numbers too large to have a fraction.
TEST(FuzzRegressions, IntIsTheFloorOfTinyAndHugeNumbers) {
  EXPECT_EQ(Int(-4.512505497654222e-308), -1);
  EXPECT_EQ(Int(-std::numeric_limits<double>::denorm_min()), -1);
  EXPECT_EQ(Int(-0.0), 0);
  EXPECT_EQ(Int(1.2653e-320), 0);
  EXPECT_EQ(Int(-2.8483943054736425e+18), -2848394305473642496);
  EXPECT_EQ(Int(4e18), 4000000000000000000);
}

// names/bytes_above_127.bin: names files holding bytes above 127 (accented letters in any
// encoding) give names like any other; lines that are not UTF-8 are read as Latin-1.
TEST(FuzzRegressions, NameFilesWithBytesAbove127GiveNames) {
  TempFolder folder;
  const std::string set = "\x8C";                               // a name set's name
  const std::string firstName = std::string("\xC9") + "amonn";  // Latin-1 letters
  const std::string lastName = std::string("O\xB4") + "Brien";
  folder.WriteRaw("countries.ini",
                  "<COUNTRIES>\r\n\xC3\x89ire\r\n<\xC3\x89ire>\r\nNameset=" + set + "\r\n");
  folder.WriteRaw("names.ini", "<" + set + "F>\r\n" + firstName + "\r\n<" + set + "L>\r\n" +
                                   lastName + "\r\n\r\n");
  const PersonNames names =
      ReadPersonNames(SectionedFile(folder / "countries.ini"), SectionedFile(folder / "names.ini"));
  Random rng;
  EXPECT_EQ(RandomPersonName(names, rng),
            "\xC3\x89"
            "amonn O\xC2\xB4"
            "Brien");
}

// saved_game/cr_inside_an_employee.sav: a CR inside a line is read as the blank the game
// writes for it. An employee "Ann/5/<CR>3/50" once loaded as working on no project and saved
// as working on project 3, which the file did not hold: the game's own save would not load.
TEST(FuzzRegressions, ACarriageReturnInsideALineReadsAsTheBlankItIsSavedAs) {
  GameState game;
  game.curDate = {1, kFirstYear, 1};
  game.MaxTech = 100;
  for (int16_t e = 1; e <= kExpoCount; ++e) game.Expos[e] = {"Show", e, 0, 1};
  game.PlayerName = "Ann Lee";
  game.Programmers = {StaffMember{.Name = "Bob", .Skill = 50, .Pay = 5, .Project = 0}};
  std::string text = SavedGameText(game);
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"Ann Lee", "Ann\rLee"}, {"Bob/5/0/50", "Bob/5/\r3/50"}})
    text.replace(text.find(from), from.size(), to);

  GameState loaded;
  std::string error;
  EXPECT_FALSE(ReadSavedGameText(text, "kbx.sav", loaded, &error));
  EXPECT_EQ(error,
            "kbx.sav, line 34: the employee works on project 3, which the saved game "
            "does not hold");

  text.replace(text.find("\r3/50"), 5, "\r0/50");
  ASSERT_TRUE(ReadSavedGameText(text, "kbx.sav", loaded, &error)) << error;
  EXPECT_EQ(loaded.PlayerName, "Ann Lee");
  ASSERT_EQ(loaded.Programmers.size(), 1u);
  EXPECT_EQ(loaded.Programmers[0].Project, 0);
  EXPECT_EQ(loaded.Programmers[0].savedLine, "Bob/5/ 0/50");
  GameState again;
  ASSERT_TRUE(ReadSavedGameText(SavedGameText(loaded), "kbx.sav", again, &error)) << error;
  EXPECT_EQ(SavedGameText(again), SavedGameText(loaded));
}

}  // namespace
}  // namespace kbx
