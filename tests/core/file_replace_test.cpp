#include "core/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

TEST(ReadWholeFile, AFolderOrAReadErrorIsAFailureAndTheTextStaysAsItWas) {
  test::TempFolder dir;
  dir.WriteRaw("game.sav", "two\r\nlines\r\n");
  std::string text = "untouched";
  EXPECT_TRUE(ReadWholeFile(dir / "game.sav", text));
  EXPECT_EQ(text, "two\r\nlines\r\n");

  std::filesystem::create_directory(dir / "folder.sav");
  text = "untouched";
  EXPECT_FALSE(ReadWholeFile(dir / "folder.sav", text));
  EXPECT_FALSE(ReadWholeFile(dir / "missing.sav", text));
  // A file the system opens but cannot read: reading the process's own memory from address
  // 0 fails with an I/O error.
  EXPECT_FALSE(ReadWholeFile("/proc/self/mem", text));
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

}  // namespace
}  // namespace kbx
