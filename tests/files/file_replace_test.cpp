#include "files/file_replace.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

namespace fs = std::filesystem;

TEST(ReadWholeFile, AFolderOrAReadErrorIsAFailureAndTheTextStaysAsItWas) {
  test::TempFolder dir;
  dir.WriteRaw("game.sav", "two\r\nlines\r\n");
  constexpr uint64_t kLimit = 1000;
  std::string text = "untouched";
  EXPECT_TRUE(ReadWholeFile(dir / "game.sav", text, kLimit));
  EXPECT_EQ(text, "two\r\nlines\r\n");

  fs::create_directory(dir / "folder.sav");
  fs::create_symlink("loop.sav", dir / "loop.sav");
  text = "untouched";
  const struct {
    fs::path path;
    const char* cause;
  } cases[] = {
      {dir / "folder.sav", "Is a directory"},
      {dir / "missing.sav", "No such file or directory"},
      {dir / "loop.sav", "Too many levels of symbolic links"},
      // A file the system opens but cannot read: reading the process's own memory from
      // address 0 fails with an I/O error.
      {"/proc/self/mem", "Input/output error"},
      // A device that never ends is not read at all.
      {"/dev/zero", "it is a device, not a file"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(ReadWholeFile(c.path, text, kLimit, &why)) << c.path;
    EXPECT_EQ(why, c.cause) << c.path;
  }
  EXPECT_EQ(text, "untouched");
}

// A file past its limit is not read at all, however large it claims to be: a sparse file of
// 3 GB once filled the memory (or ended the program) before anything looked at it.
TEST(ReadWholeFile, AFilePastItsLimitIsRefusedUnreadWithItsSize) {
  test::TempFolder dir;
  dir.WriteRaw("exact.sav", std::string(1000, 'x'));
  dir.WriteRaw("over.sav", std::string(1001, 'x'));
  std::string text = "untouched";
  std::string why;
  EXPECT_TRUE(ReadWholeFile(dir / "exact.sav", text, 1000, &why));
  EXPECT_EQ(text.size(), 1000u);
  text = "untouched";
  EXPECT_FALSE(ReadWholeFile(dir / "over.sav", text, 1000, &why));
  EXPECT_EQ(why, "it is 1001 bytes, more than the 1000 it may be");

  const fs::path huge = dir / "huge.sav";
  dir.WriteRaw("huge.sav", "");
  fs::resize_file(huge, 3ull << 30);  // sparse: takes no room on the disk
  EXPECT_FALSE(ReadWholeFile(huge, text, 64u << 20, &why));
  EXPECT_EQ(why, "it is 3221225472 bytes, more than the 67108864 it may be");
  EXPECT_EQ(text, "untouched");
}

// The folder's flush comes after the rename: when it fails the new file is in place, and
// the replacement says so instead of claiming the old file is untouched.
TEST(ReplaceFile, AFailedFolderFlushReportsTheNewFileInPlace) {
  test::TempFolder dir;
  dir.WriteRaw("kbx.ini", "old\r\n");
  WriteFaults count;
  ASSERT_EQ(ReplaceFile(dir / "kbx.ini", "counted\r\n", nullptr, &count), Replaced::kYes);
  for (const int call : {count.calls - 1, count.calls}) {  // opening the folder, its fsync
    SCOPED_TRACE("system call " + std::to_string(call) + " fails");
    dir.WriteRaw("kbx.ini", "old\r\n");
    WriteFaults faults{call, 0};
    std::string error;
    EXPECT_EQ(ReplaceFile(dir / "kbx.ini", "new\r\n", &error, &faults), Replaced::kUnflushed);
    EXPECT_EQ(dir.Read("kbx.ini"), "new\r\n");
    EXPECT_NE(error.find("is written, but the folder"), std::string::npos) << error;
    EXPECT_TRUE(Written(Replaced::kUnflushed));
  }
  WriteFaults first{1, 0};
  EXPECT_EQ(ReplaceFile(dir / "kbx.ini", "newer\r\n", nullptr, &first), Replaced::kNo);
  EXPECT_EQ(dir.Read("kbx.ini"), "new\r\n");
}

// Every failure names its cause: the system's words when it gave an error number, else what
// the program knows, never "Success" (the words of error number 0).
TEST(ReplaceFile, EveryFailureEndsWithItsCause) {
  test::TempFolder dir;
  WriteFaults count;
  ASSERT_EQ(ReplaceFile(dir / "kbx.ini", "old\r\n", nullptr, &count), Replaced::kYes);
  for (int call = 1; call <= count.calls; ++call) {
    for (const int err : {EIO, 0}) {
      SCOPED_TRACE("system call " + std::to_string(call) + " fails with error number " +
                   std::to_string(err));
      WriteFaults faults{call, 0, err};
      std::string error;
      ASSERT_NE(ReplaceFile(dir / "kbx.ini", "new\r\n", &error, &faults), Replaced::kYes);
      EXPECT_EQ(error.find("Success"), std::string::npos) << error;
      EXPECT_NE(error.find((dir / "kbx.ini").string()), std::string::npos) << error;
      const std::string cause = error.substr(error.rfind(": ") + 2);
      if (err != 0) {
        EXPECT_EQ(cause, std::strerror(EIO)) << error;
      } else {
        EXPECT_GT(cause.size(), 10u) << error;
      }
      dir.WriteRaw("kbx.ini", "old\r\n");
    }
  }
  // A write that takes nothing says how far it got.
  WriteFaults shortWrite{3, 0, 0};
  std::string error;
  EXPECT_EQ(ReplaceFile(dir / "kbx.ini", "twelve bytes", &error, &shortWrite), Replaced::kNo);
  EXPECT_NE(error.find("only 0 of 12 bytes could be written"), std::string::npos) << error;
  EXPECT_EQ(dir.Read("kbx.ini"), "old\r\n");
}

// The permission bits of a file, links followed.
mode_t Mode(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// The names in `folder`: a temporary file left behind would be one of them.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(ReplaceFile, TheReplacementKeepsThePermissionsAndANewFileGetsTheUmasks) {
  test::TempFolder dir;
  for (const mode_t mode : {0600, 0640, 0664, 0444}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    dir.WriteRaw("kbx.sav", "old\r\n");
    ASSERT_EQ(chmod((dir / "kbx.sav").c_str(), mode), 0);
    ASSERT_EQ(ReplaceFile(dir / "kbx.sav", "new\r\n"), Replaced::kYes);
    EXPECT_EQ(Mode(dir / "kbx.sav"), mode);
    EXPECT_EQ(dir.Read("kbx.sav"), "new\r\n");
  }
  const mode_t before = umask(0);
  for (const mode_t mask : {022, 027, 077}) {
    SCOPED_TRACE("umask " + std::to_string(mask));
    umask(mask);
    fs::remove(dir / "new.sav");
    ASSERT_EQ(ReplaceFile(dir / "new.sav", "new\r\n"), Replaced::kYes);
    EXPECT_EQ(Mode(dir / "new.sav"), 0666 & ~mask);
  }
  umask(before);
}

// The player's kbx.sav may be a link to a file kept elsewhere (a synchronised folder, say): the
// file it names is replaced in its own folder, and the link stays a link.
TEST(ReplaceFile, ALinkIsWrittenThroughAndStays) {
  test::TempFolder dir;
  fs::create_directory(dir / "kept");
  dir.WriteRaw("kept/kbx.sav", "old\r\n");
  ASSERT_EQ(chmod((dir / "kept/kbx.sav").c_str(), 0640), 0);
  fs::create_symlink("kept/kbx.sav", dir / "middle.sav");   // relative, as players make them
  fs::create_symlink(dir / "middle.sav", dir / "kbx.sav");  // a link to a link
  std::string error;
  ASSERT_EQ(ReplaceFile(dir / "kbx.sav", "new\r\n", &error), Replaced::kYes) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "kbx.sav"));
  EXPECT_TRUE(fs::is_symlink(dir / "middle.sav"));
  EXPECT_EQ(fs::read_symlink(dir / "middle.sav"), "kept/kbx.sav");
  EXPECT_EQ(dir.Read("kept/kbx.sav"), "new\r\n");
  EXPECT_EQ(Mode(dir / "kept/kbx.sav"), 0640u);
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"kbx.sav", "kept", "middle.sav"}));
  EXPECT_EQ(Names(dir / "kept"), std::set<std::string>{"kbx.sav"});
}

TEST(ReplaceFile, ALinkThatNamesNothingIsRefusedAndLeftAsItIs) {
  test::TempFolder dir;
  fs::create_symlink("gone/kbx.sav", dir / "kbx.sav");
  fs::create_symlink("loop.sav", dir / "loop.sav");
  for (const char* name : {"kbx.sav", "loop.sav"}) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_EQ(ReplaceFile(dir / name, "new\r\n", &error), Replaced::kNo);
    EXPECT_NE(error.find((dir / name).string() + ": it is a link to "), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(dir / name));
  }
  std::string error;
  ASSERT_EQ(ReplaceFile(dir / "kbx.sav", "new\r\n", &error), Replaced::kNo);
  EXPECT_NE(error.find("gone/kbx.sav, which names no file"), std::string::npos) << error;
  EXPECT_EQ(fs::read_symlink(dir / "kbx.sav"), "gone/kbx.sav");
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"kbx.sav", "loop.sav"}));
}

// Runs `check` as an ordinary user, whom a folder's permissions bind. The superuser, whom they
// do not, runs it in a child process that first becomes the user "nobody", `folder` then
// handed to that user. A failure in the child fails the test.
void AsOrdinaryUser(const fs::path& folder, const std::function<void()>& check) {
  if (geteuid() != 0) {
    check();
    return;
  }
  constexpr uid_t kNobody = 65534;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(lchown(folder.c_str(), kNobody, kNobody), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
    if (access(folder.c_str(), X_OK) != 0) _exit(77);  // a temporary folder only root enters
    check();
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << folder << " is out of an ordinary user's reach";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the check as an ordinary user failed";
}

TEST(ReplaceFile, ALinkIntoAFolderThatCannotBeWrittenIsRefusedAndTheFileKept) {
  test::TempFolder dir;
  fs::create_directory(dir / "locked");
  dir.WriteRaw("locked/kbx.sav", "old\r\n");
  fs::create_symlink("locked/kbx.sav", dir / "kbx.sav");
  AsOrdinaryUser(dir.path(), [&] {
    ASSERT_EQ(chmod((dir / "locked").c_str(), 0500), 0);
    std::string error;
    EXPECT_EQ(ReplaceFile(dir / "kbx.sav", "new\r\n", &error), Replaced::kNo);
    EXPECT_NE(error.find("in " + (dir / "locked").string()), std::string::npos) << error;
    EXPECT_NE(error.find("(a link to " + (dir / "locked/kbx.sav").string() + ")"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find(std::strerror(EACCES)), std::string::npos) << error;
    EXPECT_EQ(dir.Read("locked/kbx.sav"), "old\r\n");
    EXPECT_TRUE(fs::is_symlink(dir / "kbx.sav"));
    EXPECT_EQ(Names(dir / "locked"), std::set<std::string>{"kbx.sav"});
    chmod((dir / "locked").c_str(), 0700);
  });
}

}  // namespace
}  // namespace kbx
