#include "files/sectioned_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

// The lines of a list section, copied out of the file opened for them alone.
std::vector<std::string> SectionLines(const std::filesystem::path& path, std::string_view section) {
  const SectionedFile file(path);
  const std::span<const std::string> lines = file.Section(section);
  return {lines.begin(), lines.end()};
}

using test::TempFolder;

class SectionedFile : public ::testing::Test {
 protected:
  TempFolder dir;
  std::filesystem::path ini = dir / "test.ini";
};

TEST_F(SectionedFile, ReadValueLooksOnlyInsideTheSection) {
  dir.WriteLines("test.ini", {"<A>", "x=1", "<B>", "y=2"});
  EXPECT_EQ(ReadValue(ini, "A", "y"), "");
  EXPECT_EQ(ReadValue(ini, "B", "y"), "2");  // a key on the very last line is found
  EXPECT_EQ(ReadValue(ini, "A", "x"), "1");
  EXPECT_EQ(ReadValue(ini, "<A>", "x"), "1");
  EXPECT_EQ(ReadValue(ini, "C", "x"), "");
}

TEST_F(SectionedFile, KeysAreTakenLiterally) {
  dir.WriteLines("test.ini", {"<A>", "x=a=b", "k =1", "x=2", "lone", "<B>"});
  EXPECT_EQ(ReadValue(ini, "A", "x"), "a=b");  // the first of duplicate keys wins
  EXPECT_EQ(ReadValue(ini, "A", "k"), "");     // "k " is not "k"
  EXPECT_EQ(ReadValue(ini, "A", "k "), "1");
  EXPECT_EQ(ReadValue(ini, "A", "lone"), "");
}

TEST_F(SectionedFile, FirstHeaderWinsAndLinuxLineEndsAreRead) {
  dir.WriteRaw("test.ini", "<A>\nx=1\n<A>\nx=2\n");
  EXPECT_EQ(ReadValue(ini, "A", "x"), "1");
}

TEST_F(SectionedFile, MissingFileReadsAsEmpty) {
  EXPECT_EQ(ReadValue(dir / "none.ini", "A", "x"), "");
  EXPECT_TRUE(SectionLines(dir / "none.ini", "A").empty());
}

TEST_F(SectionedFile, ASectionKeepsBlankLinesButNeverTheLastLineOfTheFile) {
  dir.WriteLines("test.ini", {"<N>", "Ann", "", "Bob", "<M>"});
  EXPECT_EQ(SectionLines(ini, "N"), (std::vector<std::string>{"Ann", "", "Bob"}));
  dir.WriteLines("test.ini", {"<N>", "Ann", "", "Bob"});
  EXPECT_EQ(SectionLines(ini, "N"), (std::vector<std::string>{"Ann", ""}));
}

TEST_F(SectionedFile, ASectionStopsAtItsLimit) {
  std::string text = "<N>\r\n";
  for (int i = 0; i < 1200; ++i) text += "name\r\n";
  text += "\r\n";
  dir.WriteRaw("test.ini", text);
  EXPECT_EQ(SectionLines(ini, "N").size(), 1000u);
}

TEST_F(SectionedFile, WriteValueReplacesTheFirstMatchInPlace) {
  dir.WriteRaw("test.ini", "\r\n\r\n<A>\r\nx=1\r\n\r\nx=2\r\n<B>\r\nx=3");
  ASSERT_TRUE(WriteValue(ini, "A", "x", "9"));
  // Leading blank lines go, the other blank lines stay, and the last line gets its CR LF.
  EXPECT_EQ(dir.Read("test.ini"), "<A>\r\nx=9\r\n\r\nx=2\r\n<B>\r\nx=3\r\n");
  ASSERT_TRUE(WriteValue(ini, "B", "x", "4"));
  EXPECT_EQ(dir.Read("test.ini"), "<A>\r\nx=9\r\n\r\nx=2\r\n<B>\r\nx=4\r\n");
}

TEST_F(SectionedFile, WriteValueAddsAMissingKeyBeforeTheNextHeader) {
  dir.WriteRaw("test.ini", "<A>\r\nx=1\r\n\r\n<B>\r\n\r\ny=2\r\n");
  ASSERT_TRUE(WriteValue(ini, "A", "z", "3"));
  // The section's blank lines are dropped; other sections stay untouched.
  EXPECT_EQ(dir.Read("test.ini"), "<A>\r\nx=1\r\nz=3\r\n<B>\r\n\r\ny=2\r\n");
  ASSERT_TRUE(WriteValue(ini, "B", "w", "4"));
  EXPECT_EQ(dir.Read("test.ini"), "<A>\r\nx=1\r\nz=3\r\n<B>\r\ny=2\r\nw=4\r\n");
}

TEST_F(SectionedFile, WriteValueAddsAMissingSectionAndCreatesAMissingFile) {
  ASSERT_TRUE(WriteValue(dir / "new.ini", "<LOAD>", "Skill", "<HARD>"));
  EXPECT_EQ(dir.Read("new.ini"), "<LOAD>\r\nSkill=<HARD>\r\n");
  ASSERT_TRUE(WriteValue(dir / "new.ini", "EXTRA", "k", "v"));
  EXPECT_EQ(ReadValue(dir / "new.ini", "EXTRA", "k"), "v");
  EXPECT_EQ(ReadValue(dir / "new.ini", "LOAD", "Skill"), "<HARD>");
}

// A kbx.ini that is a loop of symbolic links cannot be read or written: the write says why and
// throws nothing (it once ended the game, and the career in play with it).
TEST_F(SectionedFile, AFileThatIsALinkLoopIsAFailureWithItsReason) {
  std::filesystem::create_symlink("loop.ini", dir / "loop.ini");
  std::filesystem::create_symlink("b.ini", dir / "a.ini");
  std::filesystem::create_symlink("a.ini", dir / "b.ini");
  for (const char* name : {"loop.ini", "a.ini"}) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(WriteValue(dir / name, "<LOAD>", "Skill", "<HARD>", &error));
    EXPECT_TRUE(error.ends_with("Too many levels of symbolic links")) << error;
    error.clear();
    EXPECT_FALSE(WriteValues(dir / name, "<HOF>", {{"Name1", "Ann"}, {"Score1", "5"}}, &error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
    EXPECT_EQ(ReadValue(dir / name, "<LOAD>", "Skill"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / name));
  }
}

TEST_F(SectionedFile, EveryFailedSystemCallLeavesTheOldFileWhole) {
  const std::string before = "<A>\r\nx=1\r\n<B>\r\ny=2\r\n";
  dir.WriteRaw("test.ini", before);
  WriteFaults count;
  ASSERT_TRUE(WriteValue(ini, "A", "x", "2", nullptr, &count));
  const int calls = count.calls;
  ASSERT_GT(calls, 4);
  // The rename is the point of no return: any failure before it keeps the old file. After it
  // only the folder's flush (its opening and its fsync, the last two calls) can fail, and the
  // new file is written all the same.
  for (int n = 1; n <= calls; ++n) {
    dir.WriteRaw("test.ini", before);
    WriteFaults faults{n, 0};
    std::string error;
    const bool ok = WriteValue(ini, "A", "x", "2", &error, &faults);
    const bool afterRename = n >= calls - 1;
    EXPECT_EQ(ok, afterRename) << "call " << n;
    EXPECT_EQ(error.empty(), afterRename) << "call " << n;
    EXPECT_EQ(dir.Read("test.ini"), afterRename ? "<A>\r\nx=2\r\n<B>\r\ny=2\r\n" : before)
        << "call " << n;
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
      ++files;
    EXPECT_EQ(files, 1) << "a temporary file was left behind at call " << n;
  }
}

}  // namespace
}  // namespace kbx
