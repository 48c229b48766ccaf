// The main window's keys: Enter and Space end the week, a held key plays nothing by itself,
// boxes wait for a key pressed after they opened, and the keys work on any layout.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "core/game_state.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "ui/command_keys.h"
#include "ui/main_form.h"
#include "ui/qt_frontend.h"

namespace kbx {
namespace {

using test::ScriptedFrontend;
using test::TempFolder;

// A key event as a keyboard sends it: key code, text, scan code of its place, auto-repeat.
QKeyEvent Key(int key, const QString& text = {}, quint32 scanCode = 0, bool repeat = false,
              QEvent::Type type = QEvent::KeyPress) {
  return QKeyEvent(type, key, Qt::NoModifier, scanCode, 0, 0, text, repeat);
}

void Send(QWidget* target, int key, bool repeat, QEvent::Type type = QEvent::KeyPress,
          ulong time = 0) {
  QKeyEvent event = Key(key, key == Qt::Key_Space ? " " : "\r", 0, repeat, type);
  event.setTimestamp(time);
  QApplication::sendEvent(target, &event);
}

// A held key's repeat as a busy program may get it from the window system: a release and a
// press with the same time, neither marked as a repeat.
void SendUnmarkedRepeat(QWidget* target, int key) {
  static ulong time = 1000;
  time += 40;
  Send(target, key, false, QEvent::KeyRelease, time);
  Send(target, key, false, QEvent::KeyPress, time);
}

TEST(MainCommandOfKey, LetterOrPlaceDecides) {
  struct Case {
    const char* what;
    QKeyEvent key;
    const char* command;  // nullptr: none
  } cases[] = {
      {"Enter", Key(Qt::Key_Return, "\r"), "Command10"},
      {"keypad Enter", Key(Qt::Key_Enter, "\r"), "Command10"},
      {"Space", Key(Qt::Key_Space, " "), "Command10"},
      {"S", Key(Qt::Key_S, "s"), "Command1"},
      {"S with its place", Key(Qt::Key_S, "s", 39), "Command1"},
      {"Esc", Key(Qt::Key_Escape), "Command8"},
      {"G", Key(Qt::Key_G, "g"), "cmdStatistics"},
      {"a letter that is no command", Key(Qt::Key_A, "a"), nullptr},
      // Cyrillic: the key where S is types ы (X11 scan code 39 = PC code 31 + 8).
      {"Cyrillic key at S", Key(0x42B, QString(QChar(0x44B)), 39), "Command1"},
      {"Cyrillic key at Q", Key(0x419, QString(QChar(0x439)), 24), "Command8"},
      {"Greek key at T", Key(0x3A4, QString(QChar(0x3C4)), 28), "Command5"},
      {"Greek key at A", Key(0x391, QString(QChar(0x3B1)), 38), nullptr},
      // Without a scan code (a virtual screen) only the letter can decide.
      {"Cyrillic key, no place", Key(0x42B, QString(QChar(0x44B)), 0), nullptr},
      // A Latin layout keeps its letters: AZERTY's A sits where Q is, and does not quit.
      {"AZERTY A at Q", Key(Qt::Key_A, "a", 24), nullptr},
      {"AZERTY Q at A", Key(Qt::Key_Q, "q", 38), "Command8"},
      {"held Enter", Key(Qt::Key_Return, "\r", 36, true), nullptr},
      {"held S", Key(Qt::Key_S, "s", 39, true), nullptr},
  };
  for (const Case& c : cases) {
    const char* command = ui::MainCommandOfKey(c.key);
    EXPECT_STREQ(command, c.command) << c.what;
  }
}

class KeysTest : public ::testing::Test {
 protected:
  // A new game from the shipped data, with `frontend` asking the questions.
  void Start(Frontend& frontend) {
    std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
    state.session.folder = dir.path();
    state.rng.Seed(17);
    form = std::make_unique<ui::MainForm>(state, frontend);
    form->StartNewGame();
    form->show();
  }
  QString Date() const { return form->findChild<QLabel*>("Label2")->text(); }

  TempFolder dir;
  GameState state;
  std::unique_ptr<ui::MainForm> form;
};

TEST_F(KeysTest, SpaceEndsTheWeekAndHeldKeysEndNone) {
  ScriptedFrontend ui;
  ui.texts = {std::string("Anna"), std::string("Acme")};
  Start(ui);
  QTest::keyClick(form.get(), Qt::Key_Space);
  EXPECT_EQ(Date(), "8-January-1980");
  QTest::keyClick(form.get(), Qt::Key_Return);
  EXPECT_EQ(Date(), "15-January-1980");

  // Auto-repeats of a held Enter or Space run nothing, nor do those of a held S, marked as
  // repeats or not.
  for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_S}) {
    for (int i = 0; i < 20; ++i) Send(form.get(), key, /*repeat=*/true);
    for (int i = 0; i < 20; ++i) SendUnmarkedRepeat(form.get(), key);
  }
  EXPECT_EQ(Date(), "15-January-1980");
  EXPECT_TRUE(ui.log.empty() || ui.log.back() != "Confirm:Saving...");

  // The key where S is saves on a Cyrillic layout.
  ui.log.clear();
  QKeyEvent cyrillicS = Key(0x42B, QString(QChar(0x44B)), 39);
  QApplication::sendEvent(form.get(), &cyrillicS);
  EXPECT_EQ(ui.log, std::vector<std::string>{"Confirm:Saving..."});
}

// Enter held down for a whole week: the press ends one week; every box that opens in it
// ignores the held key's repeats and answers only a fresh press; after the week the repeats
// end no further week.
TEST_F(KeysTest, HeldEnterEndsOneWeekAndAnswersNoBox) {
  ui::QtFrontend frontend(state);
  {
    // The start-up boxes (names, the exhibition schedule) are answered as they come.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
      if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(5);
    Start(frontend);
  }
  frontend.SetMainWindow(form.get());
  // A week that opens boxes: the last of the month brings the magazine, and a project that
  // needs no points is ready for announcement at once.
  state.curDate.Week = 3;
  Project ready;
  ready.Name = "Quickie";
  state.Projects.push_back(ready);

  struct Box {
    QString name;
    bool keptOpenByRepeats = false;
    bool answeredByFreshPress = false;
  };
  std::vector<Box> boxes;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&boxes] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
    Box seen;
    seen.name = box->objectName() + "/" + box->windowTitle();
    for (int i = 0; i < 15; ++i) {
      Send(target, Qt::Key_Return, true, QEvent::KeyRelease);
      Send(target, Qt::Key_Return, true);
      SendUnmarkedRepeat(target, Qt::Key_Return);
    }
    QApplication::processEvents();
    seen.keptOpenByRepeats = box->isVisible();
    Send(target, Qt::Key_Return, false, QEvent::KeyRelease);  // the player lets go
    QTest::keyPress(target, Qt::Key_Return);  // and presses Enter again, holding it down
    seen.answeredByFreshPress = !box->isVisible();
    if (box->isVisible()) box->close();
    boxes.push_back(seen);
  });
  watch.start(5);

  Send(form.get(), Qt::Key_Return, false);  // Enter goes down and stays down
  for (int i = 0; i < 30; ++i) {
    Send(form.get(), Qt::Key_Return, true);
    SendUnmarkedRepeat(form.get(), Qt::Key_Return);
  }
  watch.stop();

  EXPECT_EQ(Date(), "22-January-1980") << "exactly one week";
  ASSERT_GE(boxes.size(), 2u);
  for (const Box& box : boxes) {
    EXPECT_TRUE(box.keptOpenByRepeats) << box.name.toStdString();
    EXPECT_TRUE(box.answeredByFreshPress) << box.name.toStdString();
  }
  EXPECT_EQ(state.Projects[1].Stage, kStageReady);
}

}  // namespace
}  // namespace kbx
