/*
 * Tests how the game picks its own folder and its data folder. The table tests give
 * ChooseGameFolders hand-made FolderFacts, with no disk involved. The InstalledGame tests build a
 * real installation under a temporary root and run GatherFolderFacts and then SetUpGameFolders,
 * checking which folders are created, which files are copied and what an error names. The last
 * tests check that FindGameFile looks in the player's folder before the data folder, and that name
 * drawing follows it.
 */
#include "core/game_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/names.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// --- The folder rule, on facts alone ---------------------------------------------------------

struct RuleCase {
  const char* name;
  bool programHasIni;
  bool programWritable;
  bool installedHasIni;  // /usr/share/kbx, beside the program in /usr/bin
  // Value of XDG_DATA_HOME as the rule sees it; an empty string stands for unset.
  const char* xdg;
  const char* home;
  // Folder named with --folder; an empty string means none was chosen.
  const char* chosen;
  // Expected; an empty folder means the rule refuses with `refusal` in its message.
  const char* folder;
  // Expected folder that shipped data is read from; an empty string means none is expected.
  const char* dataFolder;
  // Expected: whether the folder chosen is the per-user one below XDG_DATA_HOME or HOME.
  bool perUser;
  // Text that the error message must contain when the rule refuses; it is only checked when folder
  // is empty.
  const char* refusal;
};

// A writable program folder with kbx.ini wins, and only --folder beats it. A read-only one becomes
// the data folder behind a per-user folder. The per-user folder is XDG_DATA_HOME/kbx when that
// value is absolute, and otherwise HOME/.local/share/kbx. A relative value counts as unset. With
// no usable home and no --folder the rule refuses and points to --folder.
const RuleCase kRules[] = {
    {"program folder with kbx.ini, writable", true, true, false, "", "/home/ann", "",  //
     "/usr/bin", "", false, ""},
    {"program folder with kbx.ini, writable, installed data as well", true, true, true, "/xdg",
     "/home/ann", "",  //
     "/usr/bin", "", false, ""},
    {"program folder with kbx.ini, read-only", true, false, false, "", "/home/ann", "",  //
     "/home/ann/.local/share/kbx", "/usr/bin", true, ""},
    {"installed, XDG_DATA_HOME unset", false, false, true, "", "/home/ann", "",  //
     "/home/ann/.local/share/kbx", "/usr/share/kbx", true, ""},
    {"installed, XDG_DATA_HOME set", false, false, true, "/data/ann", "/home/ann", "",  //
     "/data/ann/kbx", "/usr/share/kbx", true, ""},
    {"installed, relative XDG_DATA_HOME is ignored", false, false, true, "rel", "/home/ann", "",
     "/home/ann/.local/share/kbx", "/usr/share/kbx", true, ""},
    {"installed, trailing slash in HOME", false, false, true, "", "/home/ann/", "",  //
     "/home/ann/.local/share/kbx", "/usr/share/kbx", true, ""},
    {"--folder beats a writable program folder", true, true, false, "", "/home/ann",
     "/games/two",  //
     "/games/two", "/usr/bin", false, ""},
    {"--folder on an installed game, no HOME needed", false, false, true, "", "", "/games/two",
     "/games/two", "/usr/share/kbx", false, ""},
    {"--folder naming the data folder itself", false, false, true, "", "/home/ann",
     "/usr/share/kbx",  //
     "/usr/share/kbx", "", false, ""},
    {"kbx.ini nowhere: both folders named", false, false, false, "", "/home/ann", "",  //
     "", "", false, "/usr/bin\n/usr/share/kbx"},
    {"neither XDG_DATA_HOME nor HOME", false, false, true, "", "", "",  //
     "", "", false, "--folder"},
    {"relative HOME is no home", false, false, true, "", "ann", "",  //
     "", "", false, "--folder"},
};

// Every case shares the program folder /usr/bin and the installed data /usr/share/kbx, so only the
// flags and environment values vary.
TEST(GameFolderRule, Table) {
  for (const RuleCase& c : kRules) {
    SCOPED_TRACE(c.name);
    FolderFacts facts;
    facts.programFolder = "/usr/bin";
    facts.programHasIni = c.programHasIni;
    facts.programWritable = c.programWritable;
    facts.installedData = "/usr/share/kbx";
    facts.installedHasIni = c.installedHasIni;
    facts.xdgDataHome = c.xdg;
    facts.home = c.home;
    facts.chosen = c.chosen;
    std::string error;
    const std::optional<GameFolders> got = ChooseGameFolders(facts, &error);
    // An empty expected folder means a refusal: the error text is checked, and continue skips the
    // checks on the result.
    if (std::string(c.folder).empty()) {
      ASSERT_FALSE(got.has_value());
      EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(got.has_value()) << error;
    EXPECT_EQ(got->folder, fs::path(c.folder));
    EXPECT_EQ(got->dataFolder, fs::path(c.dataFolder));
    EXPECT_EQ(got->perUser, c.perUser);
  }
}

// --- The folders on disk ----------------------------------------------------------------------

// An installed game in a temporary root: <root>/usr/bin (no kbx.ini) and <root>/usr/share/kbx.
class InstalledGame : public ::testing::Test {
 protected:
  // Only the shipped folder gets kbx.ini. The program folder stays without one, so the rule must
  // fall back to the installed data.
  void SetUp() override {
    fs::create_directories(bin);
    fs::create_directories(share);
    root.WriteLines("usr/share/kbx/kbx.ini", {"<LOAD>", "Skill=<NORMAL>", "HOFYear=2000", "<END>"});
  }
  std::string ShippedIni() const { return root.Read("usr/share/kbx/kbx.ini"); }
  // HOME is fixed at root/home/ann, which does not exist until a start creates it. The error lands
  // in the member so the tests can search it.
  std::optional<GameFolders> Start(const char* xdg, const fs::path& chosen = {}) {
    return SetUpGameFolders(GatherFolderFacts(bin, chosen, xdg, home.c_str()), &error);
  }
  // Files whose names start with a dot: a temporary file left behind would be one.
  static int HiddenFiles(const fs::path& folder) {
    // The comparison yields a bool, and each true adds 1 to the count.
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
      n += entry.path().filename().string().starts_with(".");
    return n;
  }

  // Members are initialized in declaration order, so root must come before bin, share and home,
  // which are built from it.
  TempFolder root;
  fs::path bin = root / "usr/bin";
  fs::path share = root / "usr/share/kbx";
  fs::path home = root / "home/ann";
  std::string error;
};

TEST_F(InstalledGame, FactsFindTheInstalledDataBesideTheProgram) {
  // A null XDG_DATA_HOME gives an empty string, and a relative chosen folder is made absolute
  // against the current folder.
  const FolderFacts facts = GatherFolderFacts(bin, "relative/dir", nullptr, "/home/ann");
  EXPECT_FALSE(facts.programHasIni);
  EXPECT_EQ(facts.installedData, share);
  EXPECT_TRUE(facts.installedHasIni);
  EXPECT_EQ(facts.xdgDataHome, "");
  EXPECT_EQ(facts.chosen, fs::current_path() / "relative/dir");

  // With kbx.ini beside the program, and the temporary folder writable, the program folder itself
  // is chosen.
  root.WriteLines("usr/bin/kbx.ini", {"<LOAD>"});
  const FolderFacts own = GatherFolderFacts(bin, {}, nullptr, nullptr);
  EXPECT_TRUE(own.programHasIni);
  EXPECT_TRUE(own.programWritable);
  const std::optional<GameFolders> folders = ChooseGameFolders(own, &error);
  ASSERT_TRUE(folders.has_value());
  EXPECT_EQ(folders->folder, bin);
}

TEST_F(InstalledGame, FirstStartCreatesThePerUserFolderWithACopyOfKbxIni) {
  const std::optional<GameFolders> folders = Start(nullptr);
  ASSERT_TRUE(folders.has_value()) << error;
  const fs::path own = home / ".local/share/kbx";
  EXPECT_EQ(folders->folder, own);
  EXPECT_EQ(folders->dataFolder, share);
  EXPECT_EQ(root.Read("home/ann/.local/share/kbx/kbx.ini"), ShippedIni());
  // Masking with perms::all drops the special bits, so the folder must be exactly owner read,
  // write and execute.
  EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(HiddenFiles(own), 0);

  // With XDG_DATA_HOME the folder lies below it instead.
  const std::optional<GameFolders> xdg = Start((root / "xdg").c_str());
  ASSERT_TRUE(xdg.has_value()) << error;
  EXPECT_EQ(root.Read("xdg/kbx/kbx.ini"), ShippedIni());
}

TEST_F(InstalledGame, AnExistingKbxIniAndSaveAreNeverReplaced) {
  // A player's kbx.ini from an older version, without a key today's shipped one has.
  const std::string old = "<LOAD>\r\nSkill=<HARD>\r\n<END>\r\n";
  fs::create_directories(home / ".local/share/kbx");
  root.WriteRaw("home/ann/.local/share/kbx/kbx.ini", old);
  root.WriteRaw("home/ann/.local/share/kbx/kbx.sav", "saved");
  ASSERT_TRUE(Start(nullptr).has_value()) << error;
  EXPECT_EQ(root.Read("home/ann/.local/share/kbx/kbx.ini"), old);
  EXPECT_EQ(root.Read("home/ann/.local/share/kbx/kbx.sav"), "saved");
  EXPECT_EQ(HiddenFiles(home / ".local/share/kbx"), 0);
}

TEST_F(InstalledGame, AChosenFolderGetsKbxIniButMustExist) {
  // A chosen folder is never created; it must already exist.
  ASSERT_TRUE(Start(nullptr, root / "career").has_value() == false);
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
  EXPECT_NE(error.find((root / "career").string()), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(root / "career"));

  fs::create_directories(root / "career");
  const std::optional<GameFolders> folders = Start(nullptr, root / "career");
  ASSERT_TRUE(folders.has_value()) << error;
  EXPECT_EQ(folders->dataFolder, share);
  EXPECT_EQ(root.Read("career/kbx.ini"), ShippedIni());
  EXPECT_FALSE(fs::exists(home));  // the per-user folder is left alone
}

TEST_F(InstalledGame, AFolderThatCannotBeCreatedIsNamedAndNothingIsWritten) {
  // A file in place of the parent folder makes the creation of blocker/data/kbx fail.
  root.WriteRaw("blocker", "a file where a folder should be");
  EXPECT_FALSE(Start((root / "blocker/data").c_str()).has_value());
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  EXPECT_NE(error.find((root / "blocker/data/kbx").string()), std::string::npos) << error;
  EXPECT_NE(error.find("blocker is a file, not a folder"), std::string::npos) << error;
  EXPECT_EQ(root.Read("blocker"), "a file where a folder should be");
}

TEST_F(InstalledGame, AFolderThatCannotBeWrittenIsNamed) {
  // The superuser passes permission checks, so the refusal could not happen and the test is
  // skipped.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write to a read-only folder";
  fs::create_directories(root / "locked");
  // Mode 0500 lets the owner read and enter the folder but not write to it.
  chmod((root / "locked").c_str(), 0500);
  EXPECT_FALSE(Start(nullptr, root / "locked").has_value());
  // Write access is restored right after the start, before any checks.
  chmod((root / "locked").c_str(), 0700);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(root / "locked/kbx.ini"));
}

TEST_F(InstalledGame, AMissingInstalledKbxIniNamesBothFolders) {
  // Without the shipped kbx.ini there is nothing to copy, so no folder gets one.
  fs::remove(share / "kbx.ini");
  EXPECT_FALSE(Start(nullptr).has_value());
  EXPECT_NE(error.find("kbx.ini is missing"), std::string::npos) << error;
  EXPECT_NE(error.find(bin.string()), std::string::npos) << error;
  EXPECT_NE(error.find(share.string()), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(home));  // no per-user folder for a game without its data

  // A chosen folder without kbx.ini and nothing to copy: that folder and the data folder.
  fs::create_directories(root / "career");
  EXPECT_FALSE(Start(nullptr, root / "career").has_value());
  EXPECT_NE(error.find((root / "career").string()), std::string::npos) << error;
  EXPECT_NE(error.find(share.string()), std::string::npos) << error;
  // The failed start leaves the chosen folder empty.
  EXPECT_TRUE(fs::is_empty(root / "career"));
}

// --- Files named in kbx.ini -------------------------------------------------------------------

TEST(GameFile, ThePlayersFolderComesBeforeTheInstalledOne) {
  TempFolder own;
  TempFolder shipped;
  GameState state;
  state.folder = own.path();
  // With no data folder set, the player's folder is always the answer.
  EXPECT_EQ(FindGameFile(state, "names.ini"), own / "names.ini");  // no data folder

  state.dataFolder = shipped.path();
  // A file that is in neither folder is looked up in the player's folder, where it would be
  // written.
  EXPECT_EQ(FindGameFile(state, "names.ini"), own / "names.ini");  // in neither: written here
  shipped.WriteLines("names.ini", {"x"});
  EXPECT_EQ(FindGameFile(state, "names.ini"), shipped / "names.ini");
  own.WriteLines("names.ini", {"x"});
  EXPECT_EQ(FindGameFile(state, "names.ini"), own / "names.ini");
}

TEST(GameFile, NamesComeFromTheInstalledNameFilesUnlessThePlayerHasOwn) {
  TempFolder own;
  TempFolder shipped;
  for (const TempFolder* folder : {&own, &shipped})
    folder->WriteLines("countries.ini", {"<COUNTRIES>", "Land", "<Land>", "Nameset=L", "<END>"});
  shipped.WriteLines("names.ini", {"<LF>", "Ann", "<LL>", "Lee", "<END>"});
  GameState state;
  state.folder = own.path();
  state.dataFolder = shipped.path();
  state.CountryFile = "countries.ini";
  state.NameFile = "names.ini";
  // Each list holds one name, and the seed fixes the draws, so the result is known.
  state.rng.Seed(1);
  EXPECT_EQ(RandomPersonName(state), "Ann Lee");
  own.WriteLines("names.ini", {"<LF>", "Eve", "<LL>", "Ray", "<END>"});
  // The second call sees the names.ini written after the first, so the name file is looked up
  // again on each draw.
  EXPECT_EQ(RandomPersonName(state), "Eve Ray");
}

}  // namespace
}  // namespace kbx
