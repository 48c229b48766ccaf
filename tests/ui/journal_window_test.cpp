// A career played at the real windows writes its journal, and the journal plays again.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <filesystem>

#include "files/journal_file.h"
#include "sim/journaling.h"
#include "sim/replay.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "ui/hire_form.h"
#include "ui/main_form.h"
#include "ui/picture_button.h"

namespace kbx {
namespace {

// The journal's path comes from a lambda over the state, which is the same JournalFileName path
// read back once the career has ended.
TEST(JournalWindow, ACareerAtTheWindowsIsJournaledAndReplays) {
  test::TempFolder dir;
  // The shipped data is copied into a temporary folder, so the new career and its journal write
  // only there.
  std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
  GameState state;
  state.session.folder = dir.path();
  state.session.skillOverride = "<NORMAL>";
  state.session.writeHallOfFame = false;
  test::ScriptedFrontend frontend;
  frontend.texts = {std::string("Åsa"), std::string("Ölfirma")};
  Journaling journal(
      state, frontend, [&](const GameState& s) { return dir.path() / JournalFileName(s); }, "test");
  ui::MainForm window(state, frontend);
  window.UseCommands(journal, 31);
  ASSERT_TRUE(window.StartNewGame());

  // A programmer hired at the hiring window, then ten weeks.
  {
    // The braces end the hiring window's life before the ten weeks are played at the main window.
    ui::HireForm hire(state, frontend);
    hire.UseCommands(journal);
    hire.show();
    auto* list = hire.findChild<QListWidget*>("List1");
    ASSERT_NE(list, nullptr);
    list->setCurrentRow(0);
    // Row 0 is selected first, so the click on Image1 hires that applicant; the size check below
    // confirms that exactly one programmer joined.
    emit hire.findChild<ui::PictureButton*>("Image1")->clicked();
  }
  ASSERT_EQ(state.Programmers.size(), 1u);
  for (int week = 0; week < 10; ++week)
    window.findChild<QAction*>("Command10", Qt::FindDirectChildrenOnly)->trigger();
  // One yes is queued, and the quit question raised by Command8 takes it, ending the game.
  frontend.confirms = {true};
  window.findChild<QAction*>("Command8", Qt::FindDirectChildrenOnly)->trigger();
  EXPECT_TRUE(window.GameOver());

  Journal written;
  std::string error;
  ASSERT_TRUE(ReadJournal(dir.path() / JournalFileName(state), written, &error)) << error;
  EXPECT_EQ(written.header.career, state.session.career.id);
  ASSERT_TRUE(written.Ended());
  EXPECT_EQ(written.records.back().text, kEndQuit);
  // The replay runs the written journal again from the same folder and must match, covering the
  // ten Command10 weeks.
  const ReplayResult replay = ReplayJournal(written, dir.path(), {});
  EXPECT_EQ(replay.status, ReplayResult::Status::kMatched) << replay.part << replay.why;
  EXPECT_EQ(replay.weeks, 10);
}

}  // namespace
}  // namespace kbx
