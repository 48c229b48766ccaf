/*
 * These tests drive the main window, the Qt frontend, the magazine form and the skill dialog
 * through real key presses, mouse clicks and modal dialogs. Most of them use MainFormTest, which
 * writes a small game folder, seeds the random numbers, starts a new game with scripted names and
 * answers, and then reads the window's labels by object name. Dialogs run their own event loops,
 * so ModalWatcher polls on a timer for the active modal window and answers it from inside that
 * loop. It must therefore exist before the call that opens the dialog. QtFrontendTest checks the
 * real Qt frontend on its own.
 */
#include "ui/main_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/numbers.h"
#include "files/content_file.h"
#include "files/saved_game.h"
#include "files/sectioned_file.h"
#include "sim/new_game.h"
#include "tests/support/builders.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "ui/magazine_form.h"
#include "ui/picture_button.h"
#include "ui/qt_frontend.h"
#include "ui/skill_form.h"
#include "views/bug_lines.h"

namespace kbx {
namespace {

using test::ScriptedFrontend;
using test::TempFolder;

// A small game folder: ten publishers, one difficulty, no pictures.
void WriteSmallGame(const TempFolder& dir, int techCash = 100) {
  // The <LOAD> section names the skill and text sections and the data files. <NORMAL> holds the
  // tuning values, and <TEXT> holds the publisher and show names. Publisher2 has an ampersand so
  // the submenu test can check how it is shown. TechCash is a parameter: the bankruptcy test
  // passes 30000 and expects the first week to end the game.
  dir.WriteLines("kbx.ini", {"<LOAD>",
                             "Skill=<NORMAL>",
                             "Text=<TEXT>",
                             "SaveFile=game.sav",
                             "CountryFile=countries.ini",
                             "NameFile=names.ini",
                             "HOFYear=0",
                             "<NORMAL>",
                             "PrgAPay=10",
                             "PrgPay=2",
                             "DesAPay=10",
                             "DesPay=2",
                             "QAAPay=10",
                             "QAPay=2",
                             "CurCash=20000",
                             "MaxTech=10",
                             "TechSpeed=1",
                             "TechCash=" + std::to_string(techCash),
                             "Maintenance=10",
                             "RepMod=1.1",
                             "QualExp=2",
                             "<TEXT>",
                             "Publisher1=Pub One",
                             "Publisher2=Pub & Two",
                             "Publisher3=Pub Three",
                             "Publisher4=Pub Four",
                             "Publisher5=Pub Five",
                             "Publisher6=Pub Six",
                             "Publisher7=Pub Seven",
                             "Publisher8=Pub Eight",
                             "Publisher9=Pub Nine",
                             "Publisher10=Pub Ten",
                             "Show1=Alpha Show",
                             "Show2=Beta Show",
                             "Show3=Gamma Show",
                             "Show4=Delta Show",
                             "Show5=Omega Show",
                             ""});
  // A single country keeps new-game naming to a known, small set of names.
  dir.WriteLines("countries.ini", {"<COUNTRIES>", "Landia", "<Landia>", "Nameset=L", ""});
  dir.WriteLines("names.ini", {"<LF>", "Ann", "Eve", "<LL>", "Lee", ""});
}

// Calls `answer` with the first modal window that opens while it lives, and remembers it.
class ModalWatcher {
 public:
  // By default the answer just closes the window, so a watcher with no callback records the
  // dialog's names and dismisses it, which a frontend treats as a cancel.
  explicit ModalWatcher(std::function<void(QWidget*)> answer = [](QWidget* w) { w->close(); })
      : answer_(std::move(answer)) {
    // The timer also fires inside a dialog's own exec loop, which is the only place the test can
    // reach a dialog that blocks the calling line.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* window = QApplication::activeModalWidget();
      // No modal window yet, or one not shown yet: polling goes on.
      if (window == nullptr || !window->isVisible()) return;
      // The timer stops before the answer is given, so each watcher handles only the first modal
      // window it sees.
      timer_.stop();
      // metaObject gives the class name with its namespace, which is why tests compare against
      // names such as "kbx::ui::HireForm".
      className = window->metaObject()->className();
      objectName = window->objectName();
      answer_(window);
    });
    timer_.start(5);
  }

  QString className;
  QString objectName;

 private:
  std::function<void(QWidget*)> answer_;
  // The timer is a member, so polling ends when the watcher goes out of scope at the end of each
  // loop pass or test.
  QTimer timer_;
};

// Closes the next pop-up menu as soon as it is open.
void CloseNextPopup() {
  // The timer is created on the heap because this function returns before the menu opens.
  // deleteLater frees it after it has closed one popup.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      timer->deleteLater();
    }
  });
  timer->start(5);
}

// A player who keeps pressing Enter and S while the turn repaints the screen.
class ImpatientFrontend : public ScriptedFrontend {
 public:
  QWidget* target = nullptr;
  // A turn calls Repaint while it runs, so these key clicks land in the window mid-turn; the test
  // then checks that they start neither a second week nor a save.
  void Repaint() override {
    if (target == nullptr) return;
    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_S);
  }
};

class MainFormTest : public ::testing::Test {
 protected:
  // techCash only reaches kbx.ini, which lets a test choose whether the first week bankrupts the
  // company.
  void Start(int techCash = 100) {
    WriteSmallGame(dir, techCash);
    state.session.folder = dir.path();
    // A fixed seed makes the random draws of the new game the same on every run.
    state.rng.Seed(11);
    // The two replies must be queued before StartNewGame asks for them, the player's name first
    // and then the company's, as the window title "Acme(chairman - Anna)" shows.
    ui.texts = {std::string("Anna"), std::string("Acme")};
    form = std::make_unique<ui::MainForm>(state, ui);
    form->StartNewGame();
    form->show();
    // Start-up output is cleared so each test sees only what its own actions produced.
    ui.messages.clear();
    ui.log.clear();
    ui.confirmTexts.clear();
  }

  QString Text(const char* label) const { return form->findChild<QLabel*>(label)->text(); }
  // The file name game.sav comes from SaveFile in the kbx.ini that WriteSmallGame writes.
  bool Saved() const { return std::filesystem::exists(dir / "game.sav"); }

  TempFolder dir;
  GameState state;
  ImpatientFrontend ui;
  std::unique_ptr<ui::MainForm> form;
};

TEST_F(MainFormTest, NewGameFillsTheWindow) {
  Start();
  EXPECT_EQ(form->windowTitle(), "Acme(chairman - Anna)");
  EXPECT_EQ(Text("Label1"), "20000$");
  EXPECT_EQ(Text("Label2"), "1-January-1980");
  // The window of commands and below it the strip of what is coming.
  EXPECT_EQ(form->size(), QSize(598, 191 + 106));
  EXPECT_EQ(form->findChild<QWidget*>("Image10")->geometry(), QRect(304, 144, 289, 41));
  for (int i = 1; i <= 10; ++i)
    EXPECT_NE(form->findChild<ui::PictureButton*>(QString("Image%1").arg(i)), nullptr) << i;
  EXPECT_EQ(form->findChild<QLabel*>("Label2")->toolTip(), "Click here to view expo shedule");
  EXPECT_EQ(form->findChild<QWidget*>("Image1")->toolTip(), "Next week");
}

TEST_F(MainFormTest, SaveKeysAskFirstAndCancelWritesNothing) {
  Start();
  QTest::keyClick(form.get(), Qt::Key_S);
  // The four ways to save are S, Shift+S, the character 's' and a click on Image3. No answers are
  // queued, so every confirmation is refused.
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ShiftModifier);
  QTest::keyClick(form.get(), 's');
  QTest::mouseClick(form->findChild<QWidget*>("Image3"), Qt::LeftButton);
  EXPECT_EQ(ui.log, std::vector<std::string>(4, "Confirm:Saving..."));
  // Only the last four questions are compared, so anything asked during start-up is not counted.
  EXPECT_EQ(std::vector<Ask>(ui.asked.end() - 4, ui.asked.end()), std::vector<Ask>(4, Ask::kSave));
  EXPECT_EQ(ui.confirmTexts[0], "Are you sure? This action replaces your previous save!");
  EXPECT_FALSE(Saved());
}

// The Hall of Fame year: the week's Hall of Fame, then the career's summary; and the Hall of
// Fame can be read from the strip at any time.
TEST_F(MainFormTest, TheHallOfFameYearEndsWithTheCareersSummaryAndTheListStaysAtHand) {
  Start();
  // HOFYear is rewritten and the date is moved so that the next Enter reaches the Hall of Fame
  // year.
  ASSERT_TRUE(WriteValue(dir / "kbx.ini", "<LOAD>", "HOFYear", "1981"));
  state.curDate = CurDate{12, 1980, 4};
  ui.tables.clear();
  QTest::keyClick(form.get(), Qt::Key_Return);
  ASSERT_EQ(ui.tables.size(), 2u);
  EXPECT_EQ(ui.tables[0].title, "Hall Of Fame");
  EXPECT_EQ(ui.tables[1].title, "Career summary");
  EXPECT_EQ(ui.tables[1].rows.back()[1], "1 of 10");
  // A second Enter in the same game adds no table, so the summary appears only once.
  QTest::keyClick(form.get(), Qt::Key_Return);  // the game goes on, with no summary
  EXPECT_EQ(ui.tables.size(), 2u);

  auto* fame = form->findChild<QPushButton*>("cmdHallOfFameButton");
  ASSERT_NE(fame, nullptr);
  EXPECT_EQ(fame->text(), "Hall of Fame");
  EXPECT_EQ(fame->focusPolicy(), Qt::NoFocus);
  QTest::mouseClick(fame, Qt::LeftButton);
  ASSERT_EQ(ui.tables.size(), 3u);
  EXPECT_EQ(ui.tables[2].title, "Hall Of Fame");
  // Row 10, the eleventh row, marks the player's own career in the third column.
  EXPECT_EQ(ui.tables[2].rows[10][2], "Anna/Acme  (this career)");
}

TEST_F(MainFormTest, SaveThenLoadBringsTheSavedWeekBack) {
  Start();
  // One yes is queued for the save question and is used up by it, leaving the later load
  // unanswered.
  ui.confirms = {true};
  QTest::keyClick(form.get(), Qt::Key_S);
  ASSERT_TRUE(Saved());
  // The cash is taken at the moment of saving. After a week has passed, the load must bring this
  // value back to the label.
  const int32_t savedCash = state.CurCash;
  QTest::keyClick(form.get(), Qt::Key_Return);
  EXPECT_EQ(Text("Label2"), "8-January-1980");

  ui.log.clear();
  // The queue is empty again, so the load is refused and the date stays on the second week.
  QTest::keyClick(form.get(), Qt::Key_L);  // no answer: the load is cancelled
  EXPECT_EQ(ui.log, std::vector<std::string>{"Confirm:Load game..."});
  EXPECT_EQ(ui.asked.back(), Ask::kLoad);
  EXPECT_EQ(Text("Label2"), "8-January-1980");

  ui.confirms = {true};
  // The lowercase character 'l' loads just as Key_L does.
  QTest::keyClick(form.get(), 'l');
  EXPECT_EQ(Text("Label2"), "1-January-1980");
  EXPECT_EQ(Text("Label1"), QString::fromStdString(CashText(savedCash)));
  EXPECT_EQ(form->windowTitle(), "Acme(chairman - Anna)");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MainFormTest, ADamagedSaveIsReportedAndTheGameGoesOn) {
  Start();
  // The damaged save is compared by the whole saved-game text before and after, showing that a
  // failed load leaves the state unchanged.
  dir.WriteRaw("game.sav", "not a saved game\r\n");
  const std::string before = SavedGameText(state);
  ui.confirms = {true};
  QTest::keyClick(form.get(), Qt::Key_L);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, Icon::kWarning);
  EXPECT_EQ(SavedGameText(state), before);
  EXPECT_EQ(Text("Label2"), "1-January-1980");
}

TEST_F(MainFormTest, QuitKeysAnsweredNoLeaveTheGameAsItWas) {
  Start();
  const std::string before = SavedGameText(state);
  // Q, R, Esc and Shift+Q each ask the same quit question, and all of them are refused here.
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Q, Qt::NoModifier},
      {Qt::Key_R, Qt::NoModifier},
      {Qt::Key_Escape, Qt::NoModifier},
      {Qt::Key_Q, Qt::ShiftModifier},
  };
  for (const auto& [key, modifiers] : keys) {
    ui.log.clear();
    QTest::keyClick(form.get(), key, modifiers);
    EXPECT_EQ(ui.log, std::vector<std::string>{"Confirm:Quit???"}) << key;
    EXPECT_EQ(ui.confirmTexts.back(), "Are you sure???");
    EXPECT_EQ(ui.asked.back(), Ask::kQuit);
    EXPECT_TRUE(form->isVisible()) << key;
    EXPECT_FALSE(form->GameOver());
  }
  // The Image4 button also asks to quit, and with no answer queued it also changes nothing.
  QTest::mouseClick(form->findChild<QWidget*>("Image4"), Qt::LeftButton);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(SavedGameText(state), before);
  EXPECT_EQ(Text("Label2"), "1-January-1980");
}

TEST_F(MainFormTest, QuitAnsweredYesEndsTheGameWithNoFurtherQuestion) {
  Start();
  ui.confirms = {true};
  // The single yes ends the game at once, with no save question and no save file.
  QTest::keyClick(form.get(), Qt::Key_R);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->GameOver());
  EXPECT_EQ(ui.log, std::vector<std::string>{"Confirm:Quit???"});
  EXPECT_FALSE(Saved());
}

TEST_F(MainFormTest, ClosingAsksAndNoKeepsTheWindowOpen) {
  Start();
  // With no answer queued the close event is refused, so close() returns false and the window
  // stays open.
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(ui.log, std::vector<std::string>{"Confirm:Quit???"});

  ui.confirms = {true};
  EXPECT_TRUE(form->close());
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(Saved());
}

TEST_F(MainFormTest, EnterRunsTheTurnAndNeverSaves) {
  Start();
  QTest::keyClick(form.get(), Qt::Key_Return);
  EXPECT_EQ(Text("Label2"), "8-January-1980");
  // The keypad Enter carries KeypadModifier, and it ends a week just like Return.
  QTest::keyClick(form.get(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Text("Label2"), "15-January-1980");
  QTest::mouseClick(form->findChild<QWidget*>("Image1"), Qt::LeftButton);
  EXPECT_EQ(Text("Label2"), "22-January-1980");
  // Three weeks take the date from 1 to 22 January, and the magazine shows once.
  EXPECT_EQ(ui.magazines.size(), 1u);  // the last week of the month
  EXPECT_EQ(Text("Label1"), QString::fromStdString(CashText(state.CurCash)));
  for (const std::string& line : ui.log) EXPECT_NE(line, "Confirm:Saving...");
  EXPECT_FALSE(Saved());
}

TEST_F(MainFormTest, KeysPressedDuringATurnStartNothing) {
  Start();
  // The target is set only for this one turn, so later repaints send no keys. The checks that
  // follow show that only one week passed.
  ui.target = form.get();  // presses Enter and S at every repaint of the turn
  QTest::keyClick(form.get(), Qt::Key_Return);
  ui.target = nullptr;
  EXPECT_EQ(Text("Label2"), "8-January-1980");
  EXPECT_EQ(state.curDate.Week, 2);
  for (const std::string& line : ui.log) EXPECT_NE(line, "Confirm:Saving...");
}

TEST_F(MainFormTest, BankruptcyClosesTheWindowWithoutTheQuitQuestion) {
  // TechCash of 30000 against 20000 starting cash ends the game in the first week.
  Start(/*techCash=*/30000);
  QTest::keyClick(form.get(), Qt::Key_Return);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->GameOver());
  for (const std::string& line : ui.log) EXPECT_NE(line, "Confirm:Quit???");
  // Nothing runs any more once the game is over.
  ui.log.clear();
  // After game over, neither S nor Enter logs anything, so no command reaches the frontend.
  QTest::keyClick(form.get(), Qt::Key_S);
  QTest::keyClick(form.get(), Qt::Key_Return);
  EXPECT_TRUE(ui.log.empty());
}

TEST_F(MainFormTest, PublishersSubmenuHoldsTenPublishersHoweverOftenItOpens) {
  Start();
  // T opens the pop-up, in either case.
  for (Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
    // The closer must be armed before the key, because the popup's exec blocks keyClick until the
    // popup closes.
    CloseNextPopup();
    QTest::keyClick(form.get(), Qt::Key_T, modifier);
  }
  auto* publishers = form->findChild<QMenu*>("mnuPubs");
  ASSERT_NE(publishers, nullptr);
  // Rebuilding the top menu between rounds must leave exactly ten publishers, not add them to the
  // old ones.
  for (int round = 0; round < 2; ++round) {
    const QList<QAction*> items = publishers->actions();
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(items[0]->text(), "Pub One");
    // Qt reads a single & as a mnemonic marker, so the name is stored with it doubled.
    EXPECT_EQ(items[1]->text(), "Pub && Two");  // shown as "Pub & Two"
    EXPECT_EQ(items[9]->text(), "Pub Ten");
    form->BuildTopMenu();
  }
  QStringList captions;
  // BuildTopMenu returns the menu itself, with three lists and the Publishers submenu last.
  for (QAction* item : form->BuildTopMenu()->actions()) captions << item->text();
  EXPECT_EQ(captions,
            QStringList({"Top 10 Best Sales", "Top 10 Not Bought Up", "Top 10 All", "Publishers"}));
}

TEST_F(MainFormTest, ListsWithNothingToShowStayQuiet) {
  Start();
  QMenu* menu = form->BuildTopMenu();
  // Only plain items are triggered; the submenu's entry has a menu and is skipped. With no games,
  // none of them shows a message.
  for (QAction* item : menu->actions())
    if (item->menu() == nullptr) item->trigger();
  menu->findChild<QMenu*>("mnuPubs")->actions()[3]->trigger();
  EXPECT_TRUE(ui.messages.empty());

  QTest::keyClick(form.get(), Qt::Key_I);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You have no games!");
  EXPECT_EQ(ui.messages[0].icon, Icon::kInformation);
}

TEST_F(MainFormTest, RankingsAndInformationShowTheirTexts) {
  Start();
  MarketGame game;
  game.Name = "Alpha";
  // The expected row later reads "(Acme/Pub One)", so here Publisher 1 is "Pub One" and Developer
  // 0 shows as the player's company.
  game.Publisher = 1;
  game.Developer = 0;
  game.Takings = 900;
  game.Circulation = 12;
  game.WeekSales = 5;
  state.Games.push_back(game);
  form->BuildTopMenu()->findChild<QAction*>("mnuTop10All")->trigger();
  form->findChild<QMenu*>("mnuPubs")->actions()[0]->trigger();
  QTest::keyClick(form.get(), Qt::Key_I);
  // Both the overall list and the first publisher's list are titled "Top 10", followed by the
  // games information.
  ASSERT_EQ(ui.MessageTitles(),
            (std::vector<std::string>{"Top 10", "Top 10", "Games information"}));
  ASSERT_EQ(ui.tables.size(), 3u);
  EXPECT_EQ(ui.tables[0].rows.at(0).at(1), "(Acme/Pub One)-");
}

TEST_F(MainFormTest, DateLabelShowsTheExpoSchedule) {
  Start();
  QTest::mouseClick(form->findChild<QLabel*>("Label2"), Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Remember!");
  // The date label's click shows the expo notice built from the state, while a click on the cash
  // label shows nothing.
  EXPECT_EQ(ui.messages[0].text, BuildExpoNotice(state));
  QTest::mouseClick(form->findChild<QLabel*>("Label1"), Qt::LeftButton);
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(MainFormTest, CommandsOpenTheirDialogsAndRewriteTheCash) {
  Start();
  struct Case {
    std::function<void()> press;
    const char* dialog;
    bool rewritesCash;
  };
  ui::MainForm* window = form.get();
  const Case cases[] = {
      {[window] { QTest::keyClick(window, Qt::Key_H); }, "kbx::ui::HireForm", true},
      {[window] { QTest::keyClick(window, Qt::Key_P); }, "kbx::ui::ProjForm", true},
      {[window] { QTest::keyClick(window, Qt::Key_B); }, "kbx::ui::BudgetForm", false},
      {[window] { QTest::mouseClick(window->findChild<QWidget*>("Image9"), Qt::LeftButton); },
       "kbx::ui::BudgetForm", false},
      {[window] { QTest::mouseClick(window->findChild<QWidget*>("Image6"), Qt::LeftButton); },
       "kbx::ui::PersForm", false},
  };
  for (const Case& c : cases) {
    // The label is set to "old" and the cash to 1234 before each press, so after the dialog closes
    // "1234$" appears only for commands that rewrite the cash.
    form->SetCashLabel("old");
    state.CurCash = 1234;
    // The watcher is created before the press, because the press blocks inside the dialog until
    // the watcher closes it.
    ModalWatcher watcher;
    c.press();
    EXPECT_EQ(watcher.className, c.dialog);
    EXPECT_EQ(Text("Label1"), c.rewritesCash ? "1234$" : "old") << c.dialog;
  }
}

TEST_F(MainFormTest, TheStripShowsWhatIsComingAndItsButtonsOpenTheTools) {
  Start();
  EXPECT_TRUE(Text("lblNextExpo").startsWith("Next exhibition: "))
      << Text("lblNextExpo").toStdString();
  EXPECT_FALSE(Text("lblRunway").isEmpty());
  EXPECT_TRUE(Text("lblAdvice").contains("hire programmers")) << Text("lblAdvice").toStdString();
  const struct {
    const char* button;
    const char* caption;
    const char* dialog;
  } tools[] = {{"cmdStatisticsButton", "Statistics (G)", "kbx::ui::StatisticsForm"},
               {"cmdForecastButton", "Sales forecast (F)", "kbx::ui::ForecastForm"},
               {"cmdHelpButton", "Help (F1)", "kbx::ui::HelpForm"}};
  for (const auto& tool : tools) {
    auto* button = form->findChild<QPushButton*>(tool.button);
    ASSERT_NE(button, nullptr) << tool.button;
    EXPECT_EQ(button->text(), tool.caption);
    // Enter and Space end the week, so no button may hold the focus.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    ModalWatcher watcher;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(watcher.className, tool.dialog);
  }
  // A hire brings the strip up to date when the window closes.
  const QString before = Text("lblAdvice");
  // The hire is faked while the dialog is open. The advice label can change only if the window
  // rereads the staff after the dialog closes.
  ModalWatcher hire([this](QWidget* w) {
    StaffMember member;
    member.Name = "Ann Lee";
    member.Pay = 10;
    member.Skill = 50;
    state.Programmers.push_back(member);
    w->close();
  });
  QTest::keyClick(form.get(), Qt::Key_H);
  EXPECT_NE(Text("lblAdvice"), before);
  EXPECT_TRUE(
      Text("lblAdvice").contains("has no project and makes nothing: start one under Projects"))
      << Text("lblAdvice").toStdString();
}

// The Qt face of the frontend.
class QtFrontendTest : public ::testing::Test {
 protected:
  GameState state;
  // The frontend is built on the fixture's state, which is declared first and so already exists.
  ui::QtFrontend frontend{state};
};

TEST_F(QtFrontendTest, ConfirmAnswersByTheButtonAndClosingIsNo) {
  struct Case {
    Buttons buttons;
    QMessageBox::StandardButton press;  // NoButton: close the box
    bool answer;
  } cases[] = {
      {Buttons::kYesNo, QMessageBox::Yes, true},
      {Buttons::kYesNo, QMessageBox::No, false},
      {Buttons::kYesNo, QMessageBox::NoButton, false},
      {Buttons::kOkCancel, QMessageBox::Ok, true},
      {Buttons::kOkCancel, QMessageBox::NoButton, false},
  };
  for (const Case& c : cases) {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalWatcher watcher([&](QWidget* window) {
      auto* box = qobject_cast<QMessageBox*>(window);
      title = box->windowTitle();
      icon = box->icon();
      // NoButton stands for closing the box, which must count as no.
      if (c.press == QMessageBox::NoButton)
        box->close();
      else
        box->button(c.press)->click();
    });
    EXPECT_EQ(frontend.Confirm(Ask::kQuit, "Are you sure???", "Quit???", c.buttons), c.answer);
    EXPECT_EQ(title, "Quit???");
    // Only the Yes/No form shows the question icon; Ok/Cancel shows none.
    EXPECT_EQ(icon, c.buttons == Buttons::kYesNo ? QMessageBox::Question : QMessageBox::NoIcon);
  }
}

TEST_F(QtFrontendTest, LongMessagesScroll) {
  std::string text;
  // Two hundred lines are long enough to take the scrolling LongMessage route. That text view must
  // also turn every CRLF into a plain newline.
  for (int i = 1; i <= 200; ++i) text += "Game " + std::to_string(i) + "\r\n";
  QString shown;
  ModalWatcher watcher([&](QWidget* window) {
    if (auto* view = window->findChild<QPlainTextEdit*>("Text1")) shown = view->toPlainText();
    window->close();
  });
  frontend.Message(text, "Games information", Icon::kNone);
  EXPECT_EQ(watcher.objectName, "LongMessage");
  EXPECT_TRUE(shown.contains("Game 200\n"));
  EXPECT_FALSE(shown.contains('\r'));

  QString boxText;
  ModalWatcher shortWatcher([&](QWidget* window) {
    boxText = qobject_cast<QMessageBox*>(window)->text();
    window->close();
  });
  // A short message stays in a QMessageBox, with CRLF turned into a newline there too.
  frontend.Message("One\r\nTwo", "Top 10", Icon::kNone);
  EXPECT_EQ(boxText, "One\nTwo");
}

TEST_F(QtFrontendTest, AskTextGivesTheReplyOrNothingWhenCancelled) {
  std::vector<Qt::TextFormat> formats;
  ModalWatcher typed([&](QWidget* window) {
    auto* dialog = qobject_cast<QInputDialog*>(window);
    for (const QLabel* label : dialog->findChildren<QLabel*>())
      formats.push_back(label->textFormat());
    dialog->setTextValue("Anna");
    dialog->accept();
  });
  EXPECT_EQ(frontend.AskText(Ask::kPlayerName, "Enter your name:", "LogIn", ""), "Anna");
  // A prompt that names a project shows the name as typed, never as rich text.
  EXPECT_EQ(formats, std::vector<Qt::TextFormat>{Qt::PlainText});
  // The default watcher closes the input dialog, and a closed dialog gives no reply.
  ModalWatcher closed;
  EXPECT_EQ(frontend.AskText(Ask::kPlayerName, "Enter your name:", "LogIn", ""), std::nullopt);
}

// The beta-testing question keeps its prompt; a panel of its own follows the weeks typed.
TEST_F(QtFrontendTest, BetaTestingPanelFollowsTheWeeksTyped) {
  state.tuning.QABugsMod = 4;  // a skill-50 tester removes 1 bug a week
  Project p;
  p.Name = "Maze";
  p.Stage = kStageTesting;
  p.Bugs = 20;
  state.Projects.push_back(p);
  state.Testers = test::StaffList({"Tess/10/0/50"});
  const std::string prompt = "Developing of Maze finished. Enter duration of beta-testing.";
  QString label, atZero, atThree;
  ModalWatcher typed([&](QWidget* window) {
    auto* dialog = qobject_cast<QInputDialog*>(window);
    label = dialog->labelText();
    auto* panel = dialog->findChild<QLabel*>("lblBetaBugs");
    ASSERT_NE(panel, nullptr);
    atZero = panel->text();
    // Typing into the line edit updates the panel at once, so the panel text is read both before
    // and after the change.
    dialog->findChild<QLineEdit*>()->setText("3");
    atThree = panel->text();
    dialog->accept();
  });
  EXPECT_EQ(frontend.AskText(Ask::kBetaWeeks, prompt, "Beta-testing", "0"), "3");
  EXPECT_EQ(label.toStdString(), prompt);
  EXPECT_EQ(atZero.toStdString(), BetaTestingPanel(state, 1, "0"));
  EXPECT_EQ(atThree.toStdString(), BetaTestingPanel(state, 1, "3"));
  EXPECT_TRUE(atThree.contains("about 16 bugs")) << atThree.toStdString();
}

TEST_F(QtFrontendTest, MagazineShowsTheColumnUntilCloseIsClicked) {
  TempFolder dir;  // the magazine's title comes from kbx.ini
  dir.WriteLines("kbx.ini", {"<LOAD>", "Text=TEXT", "<TEXT>", "Magazine=Tinker Weekly", ""});
  state.session.folder = dir.path();
  // RenewContent reads kbx.ini again, which is where the magazine's title comes from.
  RenewContent(state.session);
  QString caption, text;
  ModalWatcher watcher([&](QWidget* window) {
    caption = window->windowTitle();
    text = window->findChild<QPlainTextEdit*>("Text1")->toPlainText();
    // A click on Label1 is what closes the magazine form.
    QTest::mouseClick(window->findChild<QLabel*>("Label1"), Qt::LeftButton);
  });
  frontend.ShowMagazine("Tinker Weekly\r\nJanuary-1980\r\n");
  EXPECT_EQ(watcher.objectName, "frmMagazines");
  EXPECT_EQ(caption, "Tinker Weekly - Game Reviews");
  EXPECT_EQ(text, "Tinker Weekly\nJanuary-1980\n");
}

TEST(MagazineForm, EnterAndEscCloseIt) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    // A fresh form is built for each key, because the previous one was closed.
    ui::MagazineForm form("The Floppy Quill");
    form.show();
    // The keys go to the text view that holds the focus, and the form must still close.
    QTest::keyClick(form.findChild<QPlainTextEdit*>("Text1"), key);
    EXPECT_FALSE(form.isVisible()) << key;
  }
}

TEST_F(QtFrontendTest, LabelsAndCaptionGoToTheMainWindow) {
  ScriptedFrontend unused;
  ui::MainForm window(state, unused);
  // Once the main window is set, the Show calls write to its labels and title.
  frontend.SetMainWindow(&window);
  frontend.ShowCash("12500$");
  frontend.ShowDate("15-March-1983");
  frontend.ShowCaption("Acme(chairman - Anna)");
  EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "12500$");
  EXPECT_EQ(window.findChild<QLabel*>("Label2")->text(), "15-March-1983");
  EXPECT_EQ(window.windowTitle(), "Acme(chairman - Anna)");
  frontend.BeginWait();
  frontend.BeginWait();
  frontend.EndWait();
  // The two BeginWait calls nest, and the last EndWait ends them.
  frontend.EndWait();  // nested waits end with the outermost one
}

// The difficulty dialog.
TEST(SkillForm, ButtonsDecideTheSkillAndWhetherTheGameGoesOn) {
  struct Case {
    const char* option;  // marked before the button, or nullptr
    const char* button;
    int result;
    const char* skill;
  } cases[] = {
      {"Option3", "Command2", QDialog::Accepted, "<HARD>"},
      {"Option1", "Command2", QDialog::Accepted, "<EASY>"},
      {nullptr, "Command2", QDialog::Accepted, "<NORMAL>"},  // nothing marked: no change
      {"Option1", "Command1", QDialog::Accepted, "<NORMAL>"},
      {"Option3", "Command3", QDialog::Rejected, "<NORMAL>"},
  };
  for (const Case& c : cases) {
    // Each case gets a new folder, so one case's write cannot affect the next.
    TempFolder dir;
    dir.WriteLines("kbx.ini", {"<LOAD>", "Skill=<NORMAL>", ""});
    GameState state;
    state.session.folder = dir.path();
    ScriptedFrontend front;
    ui::SkillForm form(state, front);
    EXPECT_EQ(form.windowTitle(), "Select Skill Level");
    if (c.option) form.findChild<QRadioButton*>(c.option)->setChecked(true);
    form.findChild<QPushButton*>(c.button)->click();
    EXPECT_EQ(form.result(), c.result) << c.button;
    EXPECT_EQ(ReadValue(dir / "kbx.ini", "<LOAD>", "Skill"), c.skill) << c.button;
    EXPECT_TRUE(front.messages.empty());
  }
}

TEST(SkillForm, AFailedWriteWarnsAndTheGameGoesOn) {
  TempFolder dir;
  // A directory at the kbx.ini path makes writing the file fail.
  std::filesystem::create_directory(dir / "kbx.ini");  // cannot be replaced by a file
  GameState state;
  state.session.folder = dir.path();
  ScriptedFrontend front;
  ui::SkillForm form(state, front);
  form.findChild<QRadioButton*>("Option2")->setChecked(true);
  form.findChild<QPushButton*>("Command2")->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  // The warning, then what the game found when it read kbx.ini again.
  ASSERT_EQ(front.messages.size(), 2u);
  EXPECT_EQ(front.messages[0].icon, Icon::kWarning);
  EXPECT_TRUE(front.messages[0].text.starts_with("The chosen skill level could not be written"));
  // The second message comes from reading kbx.ini again after the failed write.
  EXPECT_TRUE(front.messages[1].text.starts_with("kbx.ini cannot be read (Is a directory)."));
}

// A new game from the shipped data folder, played for a few weeks.
TEST(ShippedGame, StartsAndPlaysAFewWeeks) {
  TempFolder dir;
  // The shipped folder has pictures, so all ten buttons must have one, unlike the small test
  // folder.
  std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
  ASSERT_TRUE(std::filesystem::exists(dir / "kbx.ini"));
  GameState state;
  state.session.folder = dir.path();
  state.rng.Seed(1980);
  ScriptedFrontend ui;
  ui.texts = {std::string("Anna"), std::string("Acme")};
  ui::MainForm form(state, ui);
  form.StartNewGame();
  form.show();
  EXPECT_EQ(form.windowTitle(), "Acme(chairman - Anna)");
  EXPECT_EQ(form.findChild<QLabel*>("Label1")->text(),
            QString::fromStdString(CashText(state.CurCash)));
  EXPECT_GT(state.CurCash, 0);
  for (int i = 1; i <= 10; ++i)
    EXPECT_TRUE(form.findChild<ui::PictureButton*>(QString("Image%1").arg(i))->HasPicture()) << i;
  // Publishers are numbered from 1 to kPublisherCount.
  for (int i = 1; i <= kPublisherCount; ++i) EXPECT_FALSE(state.Publishers[i].Name.empty()) << i;

  // Six weeks take the date from 1 January to 15 February, with one magazine along the way.
  for (int week = 0; week < 6; ++week) QTest::keyClick(&form, Qt::Key_Return);
  ASSERT_FALSE(form.GameOver());
  EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), "15-February-1980");
  EXPECT_EQ(ui.magazines.size(), 1u);

  // The two yes answers serve the save and then the load. The week played in between must be
  // undone, bringing back the saved text and date.
  ui.confirms = {true, true};
  const std::string week = SavedGameText(state);
  QTest::keyClick(&form, Qt::Key_S);
  QTest::keyClick(&form, Qt::Key_Return);
  QTest::keyClick(&form, Qt::Key_L);
  EXPECT_EQ(SavedGameText(state), week);
  EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), "15-February-1980");
}

}  // namespace
}  // namespace kbx
