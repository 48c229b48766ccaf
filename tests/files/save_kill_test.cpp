// A save must never lose the previous one: whatever stops it (a failing system call, or the
// program being killed at any moment), the save's file holds either the old save or the new
// one, whole, and a failed write leaves no temporary file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "files/saved_game.h"
#include "files/sectioned_file.h"
#include "tests/support/builders.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

using test::TempFolder;
using Clock = std::chrono::steady_clock;

std::set<std::string> Entries(const TempFolder& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.insert(entry.path().filename().string());
  return names;
}

// Removes the temporary files a killed save leaves behind; returns how many there were.
int RemoveTemporaries(const TempFolder& folder) {
  int removed = 0;
  for (const std::string& name : Entries(folder))
    if (name.rfind('.', 0) == 0) {
      std::filesystem::remove(folder / name);
      ++removed;
    }
  return removed;
}

// A large game: thousands of market games and a hundred projects.
GameState LargeGame(const TempFolder& folder, int32_t cash) {
  GameState s;
  s.session.folder = folder.path();
  s.CurCash = cash;
  s.FirmName = "Corvalin";
  s.PlayerName = "Tamsin";
  s.MaxTech = 300;
  for (int i = 1; i <= 100; ++i) {
    s.Projects.push_back(test::ProjectBuilder("Project " + std::to_string(i))
                             .Needed(1000 + i, 0)
                             .Genres(0.25f, 0, 0));
  }
  for (int i = 1; i <= 2500; ++i) {
    s.Games.push_back(test::GameBuilder("Game " + std::to_string(i) + " of " + std::to_string(cash))
                          .Takings(cash + i)
                          .Circulation(i * 7)
                          .BugFactor(0.5f)
                          .Developer(static_cast<int16_t>(i % 11))
                          .Publisher(static_cast<int16_t>(i % 10 + 1)));
  }
  return s;
}

// Saves `state` in a child process; the child's exit status tells whether the save worked.
pid_t SaveInChild(const GameState& state) {
  const pid_t child = fork();
  if (child == 0) _exit(SaveGame(state) ? 0 : 1);
  return child;
}

TEST(SaveKill, ASaveKilledAtAnyMomentLeavesTheOldSaveOrTheNewOneWhole) {
  TempFolder folder;
  folder.WriteLines("kbx.ini", {"<LOAD>", "SaveFile=kbx.sav", ""});
  const GameState games[2] = {LargeGame(folder, 1000), LargeGame(folder, 2000)};
  const std::string texts[2] = {SavedGameText(games[0]), SavedGameText(games[1])};
  ASSERT_GT(texts[0].size(), 100000u);
  ASSERT_TRUE(SaveGame(games[1]));
  ASSERT_TRUE(SaveGame(games[0]));  // now kbx.sav holds game 0 and the backup game 1
  int current = 0;

  // How long a whole save takes in a child, to spread the kills over it.
  const Clock::time_point t0 = Clock::now();
  int status = 0;
  const pid_t first = SaveInChild(games[1]);
  ASSERT_EQ(waitpid(first, &status, 0), first);
  const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(folder.Read("kbx.sav"), texts[1]);
  current = 1;

  std::mt19937 random(12345);
  std::uniform_int_distribution<int64_t> delay(0, saveTime.count() * 6 / 5);
  int kept = 0, replaced = 0, leftovers = 0, runs = 0;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(2500);
  for (; runs < 300 && Clock::now() < end; ++runs) {
    const int next = 1 - current;
    const pid_t child = SaveInChild(games[next]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(child, SIGKILL);
    waitpid(child, &status, 0);

    const std::string save = folder.Read("kbx.sav");
    const std::string backup = folder.Read("kbx.sav.bak");
    ASSERT_TRUE(save == texts[current] || save == texts[next])
        << "run " << runs << ": the save is neither the old one nor the new one (" << save.size()
        << " bytes)";
    ASSERT_TRUE(backup == texts[0] || backup == texts[1])
        << "run " << runs << ": the backup is not a whole save (" << backup.size() << " bytes)";
    if (save == texts[next]) {
      ++replaced;
      current = next;
    } else {
      ++kept;
    }
    leftovers += RemoveTemporaries(folder);
    ASSERT_EQ(Entries(folder), (std::set<std::string>{"kbx.ini", "kbx.sav", "kbx.sav.bak"}));
  }
  RecordProperty("runs", runs);
  RecordProperty("kept", kept);
  RecordProperty("replaced", replaced);
  RecordProperty("temporaries", leftovers);
  // The kills fell before and after the new save took the old one's place.
  if (runs >= 20) {
    EXPECT_GT(kept, 0);
    EXPECT_GT(replaced, 0);
  }
}

TEST(SaveKill, AFirstSaveThatFailsAnywhereLeavesNoFileAtAll) {
  TempFolder folder;
  folder.WriteLines("kbx.ini", {"<LOAD>", "SaveFile=kbx.sav", ""});
  const GameState game = LargeGame(folder, 10);
  WriteFaults count;
  ASSERT_TRUE(SaveGame(game, nullptr, &count));
  const int calls = count.calls;
  std::filesystem::remove(folder / "kbx.sav");
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE("system call " + std::to_string(n) + " fails");
    WriteFaults faults{n, 0};
    std::string error;
    const bool saved = SaveGame(game, &error, &faults);
    // After the rename only the flush of the folder can fail: the save is complete then.
    if (saved) {
      EXPECT_EQ(folder.Read("kbx.sav"), SavedGameText(game));
    } else {
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(Entries(folder), std::set<std::string>{"kbx.ini"});
    }
    std::filesystem::remove(folder / "kbx.sav");
  }
}

TEST(SaveKill, ANewIniThatFailsAnywhereLeavesNoFileBehind) {
  TempFolder folder;
  const std::filesystem::path ini = folder / "kbx.ini";
  WriteFaults count;
  ASSERT_TRUE(WriteValue(ini, "<LOAD>", "Skill", "<HARD>", nullptr, &count));
  const int calls = count.calls;
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE("system call " + std::to_string(n) + " fails");
    std::filesystem::remove(ini);
    WriteFaults faults{n, 0};
    std::string error;
    const bool written = WriteValue(ini, "<LOAD>", "Skill", "<HARD>", &error, &faults);
    EXPECT_EQ(error.empty(), written);
    const std::set<std::string> entries = Entries(folder);
    // Up to the rename nothing is left; after it the new file is complete, and so written.
    EXPECT_EQ(written, !entries.empty());
    if (entries.empty()) continue;
    EXPECT_EQ(entries, std::set<std::string>{"kbx.ini"});
    EXPECT_EQ(folder.Read("kbx.ini"), "<LOAD>\r\nSkill=<HARD>\r\n");
  }
}

}  // namespace
}  // namespace kbx
