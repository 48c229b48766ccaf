// A named pipe (or a device) in the place of a file the game reads never holds the game up:
// the read comes back at once, as with a missing or unreadable file.
#include "tests/support/named_pipe.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "files/content_file.h"
#include "files/file_replace.h"
#include "files/game_folder.h"
#include "files/history_file.h"
#include "files/saved_game.h"
#include "files/sectioned_file.h"
#include "sim/new_game.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// A game folder with the shipped files, a saved game and its history; the game to load into.
GameState SavedGameFolder(const TempFolder& dir) {
  fs::copy(KBX_DATA_DIR, dir.path(), fs::copy_options::recursive);
  GameState saved;
  saved.session.folder = dir.path();
  saved.rng.Seed(5);
  test::ScriptedFrontend names;
  names.texts = {std::string("Anna"), std::string("Corvalin")};
  EXPECT_TRUE(InitGame(saved, names));
  EXPECT_TRUE(SaveGame(saved));
  EXPECT_TRUE(SaveHistory(saved));
  GameState running;
  running.session.folder = dir.path();
  running.FirmName = "Other Firm";
  running.session.CountryFile = "countries.ini";
  running.session.NameFile = "names.ini";
  return running;
}

// A person's name as the game draws it from the content it reads.
std::string DrawnName(GameState& state) {
  RefreshContent(state.session);
  return RandomPersonName(state.session.content.Current().names, state.rng);
}

TEST(NamedPipe, InThePlaceOfEveryFileTheGameReadsIsNeverWaitedOn) {
  struct Case {
    const char* file;
    // Reads with `file` a pipe and checks the outcome.
    std::function<void(const TempFolder& dir, GameState& running)> read;
  };
  const Case cases[] = {
      {"kbx.ini",
       [](const TempFolder&, GameState& running) {
         EXPECT_EQ(ReadValue(IniPath(running), "<LOAD>", "SaveFile"), "");
         std::string error;
         EXPECT_FALSE(WriteValue(IniPath(running), "<LOAD>", "Skill", "<HARD>", &error));
         EXPECT_NE(error.find("kbx.ini"), std::string::npos) << error;
         EXPECT_FALSE(LoadGame(running, &error));
       }},
      {"kbx.sav",
       [](const TempFolder&, GameState& running) {
         std::string error;
         EXPECT_FALSE(LoadGame(running, &error));
         EXPECT_NE(error.find("kbx.sav cannot be read: it is a named pipe, not a file."),
                   std::string::npos)
             << error;
         EXPECT_EQ(running.FirmName, "Other Firm");
       }},
      {"kbx.sav.history",
       [](const TempFolder&, GameState& running) {
         std::string error, note;
         ASSERT_TRUE(LoadGame(running, &error, &note)) << error;
         EXPECT_EQ(running.FirmName, "Corvalin");
         EXPECT_TRUE(running.session.history.weeks.empty());
         EXPECT_TRUE(running.session.history.unknownUntil);
         EXPECT_TRUE(
             note.ends_with("kbx.sav.history cannot be read: it is a named pipe, not a file."))
             << note;
       }},
      {"names.ini",
       [](const TempFolder&, GameState& running) {
         const std::string name = DrawnName(running);
         EXPECT_EQ(name, " ");  // both name parts empty, as with a missing file
         EXPECT_EQ(
             running.session.content.problems,
             std::vector<std::string>{
                 "The names file names.ini cannot be read (it is a named pipe, not a file)."});
       }},
      {"countries.ini",
       [](const TempFolder&, GameState& running) { EXPECT_EQ(DrawnName(running), " "); }},
      {"pictures/load_game.svg",
       [](const TempFolder& dir, GameState&) {
         EXPECT_FALSE(IsRegularFile(dir / "pictures/load_game.svg"));
         std::string contents;
         EXPECT_FALSE(ReadWholeFile(dir / "pictures/load_game.svg", contents, 1u << 20));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempFolder dir;
    GameState running = SavedGameFolder(dir);
    fs::remove(dir / c.file);
    ASSERT_EQ(mkfifo((dir / c.file).c_str(), 0600), 0);
    EXPECT_TRUE(test::ComesBackWithoutAWriter(dir / c.file, [&] { c.read(dir, running); }));
    EXPECT_TRUE(fs::is_fifo(dir / c.file));  // nothing was written in its place
  }
}

// A regular file, through a link or not, is what may be read; nothing else is.
TEST(IsRegularFile, OnlyARegularFile) {
  TempFolder dir;
  dir.WriteRaw("picture.png", "x");
  fs::create_directory(dir / "folder");
  fs::create_symlink("picture.png", dir / "link.png");
  fs::create_symlink("missing.png", dir / "dangling.png");
  ASSERT_EQ(mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  EXPECT_TRUE(IsRegularFile(dir / "picture.png"));
  EXPECT_TRUE(IsRegularFile(dir / "link.png"));
  for (const char* name : {"folder", "dangling.png", "pipe.png", "missing.png"})
    EXPECT_FALSE(IsRegularFile(dir / name)) << name;
  EXPECT_FALSE(IsRegularFile("/dev/null"));
}

// A file far larger than any the game writes (here a sparse one of 3 GB, which takes no room on
// the disk) is refused unread with its size: it once filled the memory or ended the program.
TEST(HugeFile, InThePlaceOfAFileTheGameReadsIsRefusedWithItsSize) {
  struct Case {
    const char* file;
    std::function<void(const TempFolder& dir, GameState& running)> read;
  };
  const Case cases[] = {
      {"kbx.sav",
       [](const TempFolder&, GameState& running) {
         std::string error;
         EXPECT_FALSE(LoadGame(running, &error));
         EXPECT_NE(error.find("kbx.sav cannot be read: it is 3221225472 bytes, more than the " +
                              std::to_string(kSavedGameLimit) + " it may be."),
                   std::string::npos)
             << error;
         EXPECT_EQ(running.FirmName, "Other Firm");
       }},
      {"kbx.sav.history",
       [](const TempFolder&, GameState& running) {
         std::string error, note;
         ASSERT_TRUE(LoadGame(running, &error, &note)) << error;
         EXPECT_EQ(running.FirmName, "Corvalin");
         EXPECT_TRUE(running.session.history.weeks.empty());
         EXPECT_NE(
             note.find("kbx.sav.history cannot be read: it is 3221225472 bytes, more than the " +
                       std::to_string(kHistoryFileLimit) + " it may be."),
             std::string::npos)
             << note;
       }},
      {"kbx.ini",
       [](const TempFolder&, GameState& running) {
         EXPECT_EQ(ReadValue(IniPath(running), "<LOAD>", "SaveFile"), "");
         std::string error;
         EXPECT_FALSE(WriteValue(IniPath(running), "<LOAD>", "Skill", "<HARD>", &error));
         EXPECT_NE(error.find("kbx.ini: it is 3221225472 bytes"), std::string::npos) << error;
       }},
      {"names.ini",
       [](const TempFolder&, GameState& running) { EXPECT_EQ(DrawnName(running), " "); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempFolder dir;
    GameState running = SavedGameFolder(dir);
    fs::resize_file(dir / c.file, 3ull << 30);
    c.read(dir, running);
    EXPECT_EQ(fs::file_size(dir / c.file), 3ull << 30);  // nothing was written in its place
  }
}

}  // namespace
}  // namespace kbx
