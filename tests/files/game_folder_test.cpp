#include "files/game_folder.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "files/content_file.h"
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
  const char* xdg;
  const char* home;
  const char* chosen;
  // Expected; an empty folder means the rule refuses with `refusal` in its message.
  const char* folder;
  const char* dataFolder;
  bool perUser;
  const char* refusal;
  bool perUserIsInstalled = false;  // installed with --prefix ~/.local
  const char* formerFolder = "";
};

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
    {"the per-user folder is the installed data: the player's own subfolder", false, false, true,
     "", "/home/ann", "",  //
     "/home/ann/.local/share/kbx/player", "/usr/share/kbx", true, "", true,
     "/home/ann/.local/share/kbx"},
    {"the same below XDG_DATA_HOME", false, false, true, "/data/ann", "/home/ann", "",  //
     "/data/ann/kbx/player", "/usr/share/kbx", true, "", true, "/data/ann/kbx"},
    {"--folder is taken as given", false, false, true, "", "/home/ann", "/games/two",  //
     "/games/two", "/usr/share/kbx", false, "", true, ""},
};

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
    facts.perUserIsInstalled = c.perUserIsInstalled;
    std::string error;
    const std::optional<GameFolders> got = ChooseGameFolders(facts, &error);
    if (std::string(c.folder).empty()) {
      ASSERT_FALSE(got.has_value());
      EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(got.has_value()) << error;
    EXPECT_EQ(got->folder, fs::path(c.folder));
    EXPECT_EQ(got->dataFolder, fs::path(c.dataFolder));
    EXPECT_EQ(got->perUser, c.perUser);
    EXPECT_EQ(got->formerFolder, fs::path(c.formerFolder));
  }
}

// --- As an ordinary user ---------------------------------------------------------------------

constexpr uid_t kNobody = 65534;

// What `check` returns when an ordinary user runs it. Tests run by an ordinary user call it
// here. Tests run by the superuser, who may write anywhere, hand `folder` and everything in it
// to the user nobody and call it in a forked child that has become nobody: the test program
// may sit in a folder only the superuser can enter, so a program started anew as another user
// could not even begin. nullopt when nobody cannot reach `folder` (a private temporary folder).
std::optional<std::string> AsOrdinaryUser(const fs::path& folder,
                                          const std::function<std::string()>& check) {
  if (geteuid() != 0) return check();
  if (lchown(folder.c_str(), kNobody, kNobody) != 0) ADD_FAILURE() << std::strerror(errno);
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) ADD_FAILURE() << entry.path();
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return std::nullopt;
  }
  const pid_t child = fork();
  if (child == 0) {
    // The child's first byte says what follows: R the result, U folder unreachable, F failed.
    close(pipeEnds[0]);
    std::string report;
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0 ||
        geteuid() != kNobody)
      report = std::string("F") + "could not become nobody: " + std::strerror(errno);
    else if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
      report = "U";
    else
      report = "R" + check();
    for (size_t done = 0; done < report.size();) {
      const ssize_t n = write(pipeEnds[1], report.data() + done, report.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    _exit(0);  // no destructors: the temporary folders belong to the parent
  }
  close(pipeEnds[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0 || report.empty() || report[0] == 'F') {
    ADD_FAILURE() << "the child running as nobody failed: " << report;
    return std::string();
  }
  if (report[0] == 'U') return std::nullopt;
  return report.substr(1);
}

// --- The folders on disk ----------------------------------------------------------------------

// An installed game in a temporary root: <root>/usr/bin (no kbx.ini) and <root>/usr/share/kbx.
class InstalledGame : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(bin);
    fs::create_directories(share);
    root.WriteLines("usr/share/kbx/kbx.ini", {"<LOAD>", "Skill=<NORMAL>", "HOFYear=2000", "<END>"});
  }
  std::string ShippedIni() const { return root.Read("usr/share/kbx/kbx.ini"); }
  std::optional<GameFolders> Start(const char* xdg, const fs::path& chosen = {}) {
    return SetUpGameFolders(GatherFolderFacts(bin, chosen, xdg, home.c_str()), &error);
  }
  // Files whose names start with a dot: a temporary file left behind would be one.
  static int HiddenFiles(const fs::path& folder) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
      n += entry.path().filename().string().starts_with(".");
    return n;
  }

  TempFolder root;
  fs::path bin = root / "usr/bin";
  fs::path share = root / "usr/share/kbx";
  fs::path home = root / "home/ann";
  std::string error;
};

// A folder named on the command line that cannot be used is one line, never a thrown error: a
// loop of symbolic links or a name of 5,000 characters once ended the program.
TEST(FolderFault, AFolderThatCannotBeUsedIsOneLineWithItsReason) {
  TempFolder dir;
  fs::create_symlink("loop", dir / "loop");
  dir.WriteRaw("plain", "");
  const fs::path longName = dir / std::string(5000, 'a');
  const struct {
    fs::path folder;
    std::string fault;
  } cases[] = {
      {dir.path(), ""},
      {dir / "missing", "the folder " + (dir / "missing").string() + " does not exist"},
      {dir / "plain", (dir / "plain").string() + " is not a folder"},
      {dir / "loop", "the folder " + (dir / "loop").string() +
                         " cannot be used: Too many levels of symbolic links"},
      {dir / "loop" / "sub", "the folder " + (dir / "loop" / "sub").string() +
                                 " cannot be used: Too many levels of symbolic links"},
      {longName, "the folder " + longName.string().substr(0, 100) + "..." + std::string(60, 'a') +
                     " (" + std::to_string(longName.string().size()) +
                     " characters) cannot be used: File name too long"},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderFault(c.folder), c.fault);
}

TEST_F(InstalledGame, FactsFindTheInstalledDataBesideTheProgram) {
  const FolderFacts facts = GatherFolderFacts(bin, "relative/dir", nullptr, "/home/ann");
  EXPECT_FALSE(facts.programHasIni);
  EXPECT_EQ(facts.installedData, share);
  EXPECT_TRUE(facts.installedHasIni);
  EXPECT_EQ(facts.xdgDataHome, "");
  EXPECT_EQ(facts.chosen, fs::current_path() / "relative/dir");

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
  root.WriteRaw("blocker", "a file where a folder should be");
  EXPECT_FALSE(Start((root / "blocker/data").c_str()).has_value());
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  EXPECT_NE(error.find((root / "blocker/data/kbx").string()), std::string::npos) << error;
  EXPECT_NE(error.find("blocker is a file, not a folder"), std::string::npos) << error;
  EXPECT_EQ(root.Read("blocker"), "a file where a folder should be");
}

TEST_F(InstalledGame, AFolderThatCannotBeWrittenIsNamed) {
  fs::create_directories(root / "locked");
  const std::optional<std::string> refusal = AsOrdinaryUser(root.path(), [&] {
    chmod((root / "locked").c_str(), 0500);
    return Start(nullptr, root / "locked").has_value() ? std::string("started") : error;
  });
  chmod((root / "locked").c_str(), 0700);
  if (!refusal) GTEST_SKIP() << "the user nobody cannot reach " << root.path();
  EXPECT_NE(refusal->find("cannot write to its folder:\n" + (root / "locked").string()),
            std::string::npos)
      << *refusal;
  EXPECT_NE(refusal->find(std::strerror(EACCES)), std::string::npos) << *refusal;
  EXPECT_FALSE(fs::exists(root / "locked/kbx.ini"));
}

// A folder another user owns, or one every user may write to, could be filled with a kbx.ini
// naming a save file anywhere: the --folder folder, the per-user folder and the program's own
// folder are refused with one line naming the folder, and nothing is written in it.
TEST_F(InstalledGame, AFolderEveryUserMayWriteIsRefusedOneTheGroupMayWriteIsNot) {
  struct Mode {
    fs::perms perms;
    bool refused;
  };
  const Mode modes[] = {{fs::perms::all, true},
                        {fs::perms::all | fs::perms::sticky_bit, true},
                        {fs::perms::owner_all | fs::perms::group_all, false},
                        {fs::perms::owner_all, false}};
  const fs::path game = root / "game";
  // Each way of reaching a folder, with the folder it writes.
  const std::pair<fs::path, std::function<std::optional<GameFolders>()>> ways[] = {
      {root / "chosen", [&] { return Start(nullptr, root / "chosen"); }},
      {root / "xdg/kbx", [&] { return Start((root / "xdg").c_str()); }},
      {game,
       [&] {
         return SetUpGameFolders(GatherFolderFacts(game, {}, nullptr, home.c_str()), &error);
       }},
  };
  for (const auto& [folder, start] : ways) {
    for (const Mode& mode : modes) {
      SCOPED_TRACE(folder.string() + " " + std::to_string(static_cast<int>(mode.perms)));
      fs::remove_all(folder);
      fs::create_directories(folder);
      if (folder == game) root.WriteLines("game/kbx.ini", {"<LOAD>", "<END>"});
      fs::permissions(folder, mode.perms);
      error.clear();
      const std::optional<GameFolders> folders = start();
      fs::permissions(folder, fs::perms::owner_all);
      if (!mode.refused) {
        ASSERT_TRUE(folders.has_value()) << error;
        EXPECT_EQ(folders->folder, folder);
        continue;
      }
      EXPECT_FALSE(folders.has_value());
      EXPECT_EQ(error, "The folder " + folder.string() +
                           " can be written by every user, so the game will not keep your "
                           "files there.");
      EXPECT_EQ(fs::exists(folder / "kbx.ini"), folder == game);
      EXPECT_EQ(HiddenFiles(folder), 0);
    }
  }
}

TEST_F(InstalledGame, AFolderOfAnotherUsersIsRefused) {
  // The superuser hands folders of the test's own to nobody: one named with --folder and a
  // per-user folder. An ordinary user is shown the root folder, which is the superuser's.
  using Way = std::pair<fs::path, std::function<std::optional<GameFolders>()>>;
  std::vector<Way> ways;
  if (geteuid() == 0) {
    for (const char* name : {"theirs", "xdg/kbx"}) {
      fs::create_directories(root / name);
      ASSERT_EQ(chown((root / name).c_str(), kNobody, kNobody), 0) << std::strerror(errno);
    }
    ways = {{root / "theirs", [&] { return Start(nullptr, root / "theirs"); }},
            {root / "xdg/kbx", [&] { return Start((root / "xdg").c_str()); }}};
  } else {
    struct stat rootFolder {};
    if (stat("/", &rootFolder) != 0 || rootFolder.st_uid == geteuid())
      GTEST_SKIP() << "no folder of another user's at hand";
    ways = {{"/", [&] { return Start(nullptr, "/"); }}};
  }
  for (const auto& [folder, start] : ways) {
    SCOPED_TRACE(folder.string());
    EXPECT_FALSE(start().has_value());
    EXPECT_EQ(error, "The folder " + folder.string() +
                         " belongs to another user, so the game will not keep your files there.");
    EXPECT_FALSE(fs::exists(folder / "kbx.ini"));
  }
}

// The copy of kbx.ini fails at each of its calls in turn, with an error number and without
// one: the message names the folder and a real cause, and nothing is left behind.
TEST_F(InstalledGame, AFailedCopyOfKbxIniSaysWhyAndLeavesNothing) {
  struct Case {
    int call;  // 1 make the temporary file, 2 write it, 3 flush it, 4 link it in as kbx.ini
    int error;
    std::string cause;
  };
  const Case cases[] = {
      {1, EACCES, std::strerror(EACCES)}, {1, 0, "no file could be made there"},
      {2, ENOSPC, std::strerror(ENOSPC)}, {2, 0, "only 0 of "},
      {3, EIO, std::strerror(EIO)},       {3, 0, "kbx.ini could not be flushed to the disk"},
      {4, EPERM, std::strerror(EPERM)},   {4, 0, "kbx.ini could not be put in place"},
  };
  const fs::path career = root / "career";
  fs::create_directories(career);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.call) + " " + std::to_string(c.error));
    WriteFaults faults;
    faults.failAtCall = c.call;
    faults.error = c.error;
    error.clear();
    GameFolders folders;
    folders.folder = career;
    folders.dataFolder = share;
    EXPECT_FALSE(PrepareGameFolder(folders, &error, &faults));
    EXPECT_NE(error.find(career.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.cause), std::string::npos) << error;
    EXPECT_EQ(error.find("Success"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(career));
  }
}

TEST_F(InstalledGame, AMissingInstalledKbxIniNamesBothFolders) {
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
  EXPECT_TRUE(fs::is_empty(root / "career"));
}

// --- Installed with --prefix ~/.local ------------------------------------------------------------

// The game installed into the player's home: ~/.local/bin/kbx and ~/.local/share/kbx, which is
// the per-user folder as well.
class HomeInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(prefix / "bin");
    fs::create_directories(share);
    root.WriteRaw("home/ann/.local/bin/kbx", "program");
    root.WriteRaw("home/ann/.local/share/kbx/kbx.ini", kShipped);
  }
  std::optional<GameFolders> Start(const fs::path& program) {
    return SetUpGameFolders(GatherFolderFacts(program, {}, nullptr, home.c_str()), &error);
  }
  std::string Read(const fs::path& path) const {
    return root.Read(path.lexically_relative(root.path()).string());
  }

  static constexpr std::string_view kShipped =
      "<LOAD>\r\nSkill=<NORMAL>\r\nSaveFile=kbx.sav\r\n<END>\r\n";
  TempFolder root;
  fs::path home = root / "home/ann";
  fs::path prefix = home / ".local";
  fs::path share = prefix / "share/kbx";
  fs::path player = share / kPlayerSubfolder;
  std::string error;
};

TEST_F(HomeInstall, ThePlayersFilesLiveWhereNoInstallWrites) {
  const std::optional<GameFolders> folders = Start(prefix / "bin");
  ASSERT_TRUE(folders.has_value()) << error;
  EXPECT_EQ(folders->folder, player);
  EXPECT_EQ(folders->dataFolder, share);
  EXPECT_EQ(Read(player / "kbx.ini"), kShipped);
  EXPECT_EQ(fs::status(player).permissions() & fs::perms::all, fs::perms::owner_all);

  // The player plays, and then installs again: the installed kbx.ini is replaced, theirs not.
  const std::string played = "<LOAD>\r\nSkill=<HARD>\r\nHOF1N=Ann/Ann Soft\r\n<END>\r\n";
  root.WriteRaw("home/ann/.local/share/kbx/player/kbx.ini", played);
  root.WriteRaw("home/ann/.local/share/kbx/kbx.ini", "<LOAD>\r\nSkill=<EASY>\r\n<END>\r\n");
  ASSERT_TRUE(Start(prefix / "bin").has_value()) << error;
  EXPECT_EQ(Read(player / "kbx.ini"), played);
}

TEST_F(HomeInstall, EveryProgramThatReadsTheHomeInstallFindsTheSamePlayersFolder) {
  // The program installed into games/ instead of bin/, and a second install elsewhere whose
  // per-user folder is the home install's data folder.
  fs::create_directories(prefix / "games");
  root.WriteRaw("home/ann/.local/games/kbx", "program");
  fs::create_directories(root / "usr/bin");
  fs::create_directories(root / "usr/share/kbx");
  root.WriteLines("usr/share/kbx/kbx.ini", {"<LOAD>", "<END>"});
  for (const fs::path& program : {prefix / "games", root / "usr/bin"}) {
    SCOPED_TRACE(program.string());
    const std::optional<GameFolders> folders = Start(program);
    ASSERT_TRUE(folders.has_value()) << error;
    EXPECT_EQ(folders->folder, player);
  }

  // Without a program in the home prefix the per-user folder is the player's own, as ever.
  fs::remove(prefix / "bin/kbx");
  fs::remove(prefix / "games/kbx");
  const std::optional<GameFolders> folders = Start(root / "usr/bin");
  ASSERT_TRUE(folders.has_value()) << error;
  EXPECT_EQ(folders->folder, share);
  EXPECT_EQ(folders->formerFolder, fs::path());

  // A program in bin/ beside an XDG_DATA_HOME that is no share/ folder installed nothing there.
  fs::create_directories(root / "bin");
  root.WriteRaw("bin/kbx", "program");
  const std::optional<GameFolders> data = SetUpGameFolders(
      GatherFolderFacts(root / "usr/bin", {}, (root / "data").c_str(), home.c_str()), &error);
  ASSERT_TRUE(data.has_value()) << error;
  EXPECT_EQ(data->folder, root / "data/kbx");
}

// A player of an earlier version kept everything in the install's folder. Their saved game, its
// backup and its history move into their folder at the first start; what is there already is
// never replaced.
TEST_F(HomeInstall, AnEarlierPlayersSavedGameMovesOverOnce) {
  const char* const files[] = {"kbx.sav", "kbx.sav.bak", "kbx.sav.history"};
  for (const char* name : files)
    root.WriteRaw("home/ann/.local/share/kbx/" + std::string(name), name);
  root.WriteRaw("home/ann/.local/share/kbx/other.sav", "not the player's save");
  // Nothing comes from the folder while every user may write to it.
  fs::permissions(share, fs::perms::all);
  ASSERT_TRUE(Start(prefix / "bin").has_value()) << error;
  EXPECT_FALSE(fs::exists(player / "kbx.sav"));
  fs::permissions(share, fs::perms::owner_all);
  ASSERT_TRUE(Start(prefix / "bin").has_value()) << error;
  for (const char* name : files) {
    EXPECT_EQ(Read(player / name), name);
    EXPECT_FALSE(fs::exists(share / name)) << name;
  }
  EXPECT_TRUE(fs::exists(share / "other.sav"));
  EXPECT_EQ(Read(share / "kbx.ini"), kShipped);

  // A save left in the install's folder again is not moved over the player's.
  root.WriteRaw("home/ann/.local/share/kbx/kbx.sav", "stray");
  ASSERT_TRUE(Start(prefix / "bin").has_value()) << error;
  EXPECT_EQ(Read(player / "kbx.sav"), "kbx.sav");
  EXPECT_EQ(Read(share / "kbx.sav"), "stray");

  // A SaveFile that names a file outside the folder moves nothing.
  root.WriteRaw("home/ann/.local/share/kbx/player/kbx.ini",
                "<LOAD>\r\nSaveFile=../../x.sav\r\n<END>\r\n");
  root.WriteRaw("home/ann/.local/x.sav", "elsewhere");
  ASSERT_TRUE(Start(prefix / "bin").has_value()) << error;
  EXPECT_EQ(Read(prefix / "x.sav"), "elsewhere");
  EXPECT_FALSE(fs::exists(prefix / "share/x.sav"));
}

// --- Files named in kbx.ini -------------------------------------------------------------------

TEST(GameFile, ThePlayersFolderComesBeforeTheInstalledOne) {
  TempFolder own;
  TempFolder shipped;
  GameState state;
  state.session.folder = own.path();
  EXPECT_EQ(FindGameFile(state, "names.ini"), own / "names.ini");  // no data folder

  state.session.dataFolder = shipped.path();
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
  state.session.folder = own.path();
  state.session.dataFolder = shipped.path();
  state.session.CountryFile = "countries.ini";
  state.session.NameFile = "names.ini";
  state.rng.Seed(1);
  auto name = [&state] {
    RefreshContent(state.session);
    return RandomPersonName(state.session.content.Current().names, state.rng);
  };
  EXPECT_EQ(name(), "Ann Lee");
  own.WriteLines("names.ini", {"<LF>", "Eve", "<LL>", "Ray", "<END>"});
  EXPECT_EQ(name(), "Eve Ray");
}

}  // namespace
}  // namespace kbx
