/*
 * Drives the save and load dialogues, AskAndSave and AskAndLoad, against a real new game in a
 * temporary folder. It checks both the files written and the order of frontend calls.
 * WaitingFrontend appends wait-box and repaint events to the same log the scripted frontend fills
 * with confirmations and messages, so one vector shows the whole sequence. The fixture copies the
 * shipped kbx.ini, seeds the generator, runs InitGame with scripted names and keeps the save path
 * for the tests to inspect.
 */
#include "sim/save_dialogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/career_file.h"
#include "files/history_file.h"
#include "files/saved_game.h"
#include "files/sectioned_file.h"
#include "sim/new_game.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"

namespace kbx {
namespace {

using test::ScriptedFrontend;
using test::TempFolder;

// Records the wait box and the repaint in the order of the questions and messages.
class WaitingFrontend : public ScriptedFrontend {
 public:
  // The base is called first so whatever it records for a wait still happens, and then the event
  // is logged.
  void BeginWait() override {
    ScriptedFrontend::BeginWait();
    log.push_back("BeginWait");
  }
  // Unlike BeginWait, these two only log and do not forward to the base.
  void EndWait() override { log.push_back("EndWait"); }
  void Repaint() override { log.push_back("Repaint"); }
};

using Log = std::vector<std::string>;

// A new game on the shipped kbx.ini, in a folder of its own.
class SaveDialogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied so a test can rewrite kbx.ini without touching the shipped data folder.
    std::filesystem::copy_file(std::filesystem::path(KBX_DATA_DIR) / "kbx.ini", dir / "kbx.ini");
    state.session.folder = dir.path();
    state.session.dataFolder = KBX_DATA_DIR;
    state.rng.Seed(5);
    ScriptedFrontend names;
    names.texts = {std::string("Anna"), std::string("Acme")};
    // A fatal failure here stops the test body, so every test runs on an initialised game.
    ASSERT_TRUE(InitGame(state, names));
    save = *SaveFilePath(state);
  }

  TempFolder dir;
  GameState state;
  std::filesystem::path save;
  WaitingFrontend ui;
};

TEST_F(SaveDialogueTest, CancelSavesNothing) {
  // No confirm is scripted, so the question is answered no. The save is abandoned before any wait
  // box opens, and no file appears.
  EXPECT_FALSE(AskAndSave(state, ui));
  EXPECT_EQ(ui.log, Log{"Confirm:Saving..."});
  EXPECT_EQ(ui.confirmTexts, Log{"Are you sure? This action replaces your previous save!"});
  EXPECT_EQ(ui.asked, std::vector<Ask>{Ask::kSave});
  EXPECT_FALSE(std::filesystem::exists(save));
}

TEST_F(SaveDialogueTest, OkSavesTheGameAndItsHistoryUnderTheWaitBox) {
  ui.confirms = {true};
  EXPECT_TRUE(AskAndSave(state, ui));
  EXPECT_EQ(ui.log, (Log{"Confirm:Saving...", "BeginWait", "Repaint", "EndWait"}));
  // The file on disk must equal SavedGameText byte for byte.
  EXPECT_EQ(dir.Read(save.filename().string()), SavedGameText(state));
  EXPECT_TRUE(std::filesystem::exists(HistoryPath(save)));
  // The career's identity beside it, bound to these very bytes.
  const std::optional<CareerIdentity> career =
      ReadCareerText(dir.Read(CareerPath(save).filename().string()), SavedGameText(state));
  ASSERT_TRUE(career);
  EXPECT_EQ(career->id, state.session.career.id);
}

TEST_F(SaveDialogueTest, AFailedSaveSaysWhyOnceTheWaitBoxIsGone) {
  // Blanking SaveFile in the copied kbx.ini makes the save fail. The error must come only after
  // EndWait, carry a warning icon and name the key.
  ASSERT_TRUE(WriteValue(dir / "kbx.ini", "<LOAD>", "SaveFile", ""));
  ui.confirms = {true};
  EXPECT_FALSE(AskAndSave(state, ui));
  EXPECT_EQ(ui.log,
            (Log{"Confirm:Saving...", "BeginWait", "Repaint", "EndWait", "Message:Error!"}));
  EXPECT_TRUE(ui.messages[0].text.starts_with("The game was not saved.\r\n"));
  EXPECT_NE(ui.messages[0].text.find("SaveFile"), std::string::npos);
  EXPECT_EQ(ui.messages[0].icon, Icon::kWarning);
}

TEST_F(SaveDialogueTest, LoadAsksAndBringsTheSavedGameBack) {
  ASSERT_TRUE(SaveGame(state));
  const std::string saved = SavedGameText(state);
  // Changing cash and week after saving lets the test see whether a load restores the saved
  // values.
  state.CurCash -= 777;
  state.curDate.Week = 3;

  EXPECT_FALSE(AskAndLoad(state, ui));  // cancelled
  EXPECT_EQ(ui.log, Log{"Confirm:Load game..."});
  EXPECT_EQ(ui.confirmTexts, Log{"Are you sure?"});
  // A cancelled load leaves the live state untouched.
  EXPECT_EQ(state.curDate.Week, 3);

  ui.log.clear();
  ui.confirms = {true};
  EXPECT_TRUE(AskAndLoad(state, ui));
  EXPECT_EQ(ui.log, (Log{"Confirm:Load game...", "BeginWait", "Repaint", "EndWait"}));
  EXPECT_EQ(SavedGameText(state), saved);
  // The cancelled load and the accepted one each record a kLoad question.
  EXPECT_EQ(ui.asked, (std::vector<Ask>{Ask::kLoad, Ask::kLoad}));
}

// A history beside the save that cannot be read is named after the load, with the cause; the
// game loads all the same.
TEST_F(SaveDialogueTest, AHistoryThatCannotBeReadIsNamedAfterTheLoad) {
  ASSERT_TRUE(SaveGame(state));
  // A directory in the history's place cannot be read as a file, which is what produces the "Is a
  // directory" cause in the message.
  std::filesystem::create_directory(HistoryPath(save));
  ui.confirms = {true};
  EXPECT_TRUE(AskAndLoad(state, ui));
  EXPECT_EQ(ui.log, (Log{"Confirm:Load game...", "BeginWait", "Repaint", "EndWait",
                         "Message:Load game..."}));
  EXPECT_EQ(ui.messages[0].text,
            "The game's history (the statistics of the weeks played) was left aside: " +
                HistoryPath(save).string() + " cannot be read: Is a directory.");
}

TEST_F(SaveDialogueTest, AFileThatDoesNotLoadIsReportedAndTheGameGoesOn) {
  // The save is overwritten with text that is not a saved game. The load fails after the wait box,
  // and the state must still print as it did before.
  dir.WriteRaw(save.filename().string(), "not a saved game\r\n");
  const std::string before = SavedGameText(state);
  ui.confirms = {true};
  EXPECT_FALSE(AskAndLoad(state, ui));
  EXPECT_EQ(ui.log,
            (Log{"Confirm:Load game...", "BeginWait", "Repaint", "EndWait", "Message:Error!"}));
  EXPECT_TRUE(ui.messages[0].text.starts_with(
      "The saved game was not loaded; the game goes on as it was.\r\n"));
  EXPECT_EQ(ui.messages[0].icon, Icon::kWarning);
  EXPECT_EQ(SavedGameText(state), before);
}

}  // namespace
}  // namespace kbx
