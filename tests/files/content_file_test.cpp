#include "files/content_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/sectioned_file.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// A game folder with every part of the content, each part telling which reading it came from
// through `mark` ("1", "2" …).
void WriteFolder(const TempFolder& dir, const std::string& mark) {
  dir.WriteLines("kbx.ini", {"<LOAD>",
                             "Skill=<HARD>",
                             "HOFYear=199" + mark,
                             "Media=MEDIA",
                             "Text=TEXT",
                             "CountryFile=countries.ini",
                             "NameFile=names.ini",
                             "<MEDIA>",
                             "ItemNum=2",
                             "Start1=Read " + mark,
                             "Start1=second of a key twice",
                             "Lone",
                             "<TEXT>",
                             "Magazine=Weekly " + mark,
                             "Publisher1=Pub " + mark,
                             "Developer10=Dev " + mark,
                             "Show5=Show " + mark,
                             "<HARD>",
                             "HOF1N=Ann/Acme",
                             "HOF1M=" + mark + "000",
                             "<EASY>",
                             "HOF10N=Bo/Bolt",
                             "HOF10M=7"});
  dir.WriteLines("countries.ini", {"<COUNTRIES>", "Landia", "Landia", "Isle", "<Landia>",
                                   "Nameset=L", "<Isle>", "Nameset=I", ""});
  dir.WriteLines("names.ini", {"<LF>", "Ann" + mark, "<LL>", "Lee", "<IF>", "<IL>", "Ray"});
}

Session FolderSession(const TempFolder& dir) {
  Session session;
  session.folder = dir.path();
  return session;
}

TEST(ContentFile, ANewGameReadsEveryPartAndTheNameFilesKbxIniNames) {
  TempFolder dir;
  WriteFolder(dir, "1");
  dir.WriteLines("kbx-careers.ini", {"<HARD>", "HOF1N=Ann/Acme", "HOF1M=1000", "HOF1C=c1"});
  Session session = FolderSession(dir);
  RenewContent(session);
  EXPECT_EQ(session.CountryFile, "countries.ini");
  EXPECT_EQ(session.NameFile, "names.ini");
  EXPECT_TRUE(session.content.problems.empty());

  const Content& c = session.content.Current();
  EXPECT_EQ(c.skill, "<HARD>");
  EXPECT_EQ(c.hofYear, 1991);
  EXPECT_EQ(c.review.itemNum, "2");
  EXPECT_EQ(c.review.Phrase("Start1"), "Read 1");  // the first of a key twice
  EXPECT_EQ(c.review.Phrase("Start2"), "");
  EXPECT_EQ(c.review.phrases.count("Lone"), 1u);  // a line without "=" is a key
  EXPECT_EQ(c.texts.magazine, "Weekly 1");
  EXPECT_EQ(c.texts.publishers[1], "Pub 1");
  EXPECT_EQ(c.texts.publishers[2], "");
  EXPECT_EQ(c.texts.developers[10], "Dev 1");
  EXPECT_EQ(c.texts.shows[5], "Show 1");

  // The three difficulties' lists, the one in force looked up with or without brackets.
  ASSERT_EQ(c.hallOfFame.size(), 3u);
  const std::vector<HallOfFameEntry>& hard = c.PlacesOf("HARD");
  ASSERT_EQ(hard.size(), 10u);
  EXPECT_EQ(hard[0].holder, "Ann/Acme");
  EXPECT_EQ(hard[0].career, "c1");
  EXPECT_EQ(&c.PlacesOf("<HARD>"), &hard);
  EXPECT_EQ(c.PlacesOf("<EASY>")[9].cash, "7");
  EXPECT_EQ(c.PlacesOf("<NORMAL>")[0].holder, "");

  // Landia twice, Isle once; Isle's set has last names only. A list ends before the file's
  // last line.
  EXPECT_EQ(c.names.countries.size(), 3u);
  ASSERT_EQ(c.names.sets.size(), 2u);
  EXPECT_EQ(c.names.sets[c.names.countries[0]].first, std::vector<std::string>{"Ann1"});
  EXPECT_EQ(c.names.sets[c.names.countries[2]].first, std::vector<std::string>{});
  EXPECT_EQ(c.names.sets[c.names.countries[2]].last, std::vector<std::string>{});
}

TEST(ContentFile, TheDifficultyPlayedHasItsListEvenWhenItIsNoneOfTheThree) {
  TempFolder dir;
  dir.WriteLines("kbx.ini", {"<LOAD>", "Skill=MINE", "<MINE>", "HOF1N=Cy/Cog", "HOF1M=5"});
  Session session = FolderSession(dir);
  RenewContent(session);
  EXPECT_EQ(session.content.Current().hallOfFame.size(), 4u);
  EXPECT_EQ(session.content.Current().PlacesOf("MINE")[0].holder, "Cy/Cog");
  session.skillOverride = "<OWN>";  // the simulator's difficulty is the one played
  RenewContent(session);
  EXPECT_EQ(session.content.Current().hallOfFame.back().section, "<OWN>");
}

// The shipped files are old: a game that plays on them parses them once.
TEST(ContentFile, FilesLeftAsTheyWereAreNotReadAgain) {
  Session session;
  session.folder = KBX_DATA_DIR;
  RenewContent(session);
  const std::shared_ptr<const Content> first = session.content.current;
  ASSERT_FALSE(session.content.stamp.empty()) << "the shipped files were changed just now";
  RefreshContent(session);
  EXPECT_EQ(session.content.current, first);
}

// A file edited during a game into one that cannot be read: the part it gives keeps what the
// game had, the holder says what is wrong, and everything else is read as it now stands. Once
// mended it is read again.
TEST(ContentFile, APartThatCannotBeReadKeepsWhatTheGameHad) {
  struct Case {
    const char* what;
    std::function<void(const TempFolder&)> spoil;
    std::string problem;  // its beginning
    // Checks the content read from the spoiled folder ("1" kept, "2" read anew).
    std::function<void(const Content&)> check;
  };
  auto keepsKbxIni = [](const Content& c) {
    EXPECT_EQ(c.skill, "<HARD>");
    EXPECT_EQ(c.hofYear, 1991);
    EXPECT_EQ(c.review.Phrase("Start1"), "Read 1");
    EXPECT_EQ(c.texts.publishers[1], "Pub 1");
    EXPECT_EQ(c.PlacesOf("<HARD>")[0].cash, "1000");
    EXPECT_EQ(c.names.sets[0].first, std::vector<std::string>{"Ann2"});
  };
  const Case cases[] = {
      {"kbx.ini removed", [](const TempFolder& d) { fs::remove(d / "kbx.ini"); },
       "kbx.ini cannot be read (No such file or directory).", keepsKbxIni},
      {"kbx.ini past its limit",
       [](const TempFolder& d) { fs::resize_file(d / "kbx.ini", kSectionedFileLimit + 1); },
       "kbx.ini cannot be read (it is " + std::to_string(kSectionedFileLimit + 1) + " bytes",
       keepsKbxIni},
      {"a folder in the place of kbx.ini",
       [](const TempFolder& d) {
         fs::remove(d / "kbx.ini");
         fs::create_directory(d / "kbx.ini");
       },
       "kbx.ini cannot be read (Is a directory).", keepsKbxIni},
      {"HOFYear no number",
       [](const TempFolder& d) {
         ASSERT_TRUE(WriteValue(d / "kbx.ini", "<LOAD>", "HOFYear", "soon"));
       },
       "HOFYear in <LOAD> of kbx.ini is not a number: \"soon\".",
       [](const Content& c) {
         EXPECT_EQ(c.hofYear, 1991);
         EXPECT_EQ(c.texts.magazine, "Weekly 2");
       }},
      {"ItemNum no number",
       [](const TempFolder& d) {
         ASSERT_TRUE(WriteValue(d / "kbx.ini", "MEDIA", "ItemNum", std::string(100, 'x')));
       },
       "ItemNum in <MEDIA> of kbx.ini is not a number: \"" + std::string(60, 'x') + "...\".",
       [](const Content& c) {
         EXPECT_EQ(c.review.itemNum, "2");
         EXPECT_EQ(c.review.Phrase("Start1"), "Read 1");
         EXPECT_EQ(c.hofYear, 1992);
       }},
      {"a name file removed", [](const TempFolder& d) { fs::remove(d / "names.ini"); },
       "The names file names.ini cannot be read (No such file or directory).",
       [](const Content& c) {
         EXPECT_EQ(c.names.sets[0].first, std::vector<std::string>{"Ann1"});
         EXPECT_EQ(c.texts.magazine, "Weekly 2");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    WriteFolder(dir, "1");
    Session session = FolderSession(dir);
    RenewContent(session);
    WriteFolder(dir, "2");
    c.spoil(dir);
    RefreshContent(session);
    ASSERT_EQ(session.content.problems.size(), 1u);
    EXPECT_TRUE(session.content.problems[0].starts_with(c.problem)) << session.content.problems[0];
    c.check(session.content.Current());

    fs::remove_all(dir / "kbx.ini");
    WriteFolder(dir, "3");
    RefreshContent(session);
    EXPECT_TRUE(session.content.problems.empty());
    EXPECT_EQ(session.content.Current().texts.magazine, "Weekly 3");
    EXPECT_EQ(session.content.Current().hofYear, 1993);
  }
}

// A new game takes what it can read, as it always has: a missing or damaged value counts 0 or
// gives nothing; what cannot be read is listed all the same. A name file kbx.ini does not name
// is no problem, and a blank HOFYear or ItemNum means none.
TEST(ContentFile, ANewGameTakesWhatItCanRead) {
  TempFolder dir;
  dir.WriteLines("kbx.ini", {"<LOAD>", "HOFYear=Y2K", "Media=M", "CountryFile=none.ini", "<M>",
                             "ItemNum=", "Start1=Hi"});
  Session session = FolderSession(dir);
  session.CountryFile = "old.ini";
  session.NameFile = "old.ini";
  RenewContent(session);
  EXPECT_EQ(session.CountryFile, "none.ini");
  EXPECT_EQ(session.NameFile, "");
  const Content& c = session.content.Current();
  EXPECT_EQ(c.hofYear, 0);
  EXPECT_EQ(c.review.Phrase("Start1"), "Hi");
  EXPECT_TRUE(c.names.countries.empty());
  EXPECT_EQ(session.content.problems,
            (std::vector<std::string>{
                "HOFYear in <LOAD> of kbx.ini is not a number: \"Y2K\".",
                "The countries file none.ini cannot be read (No such file or directory)."}));
}

}  // namespace
}  // namespace kbx
