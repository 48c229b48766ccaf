// A random player at the real windows: a new game on the shipped data, then seeded key
// presses, clicks and typed text at whatever window is on top (the main window, every modal
// box, the selection list, the offer dialog, the new-project boxes, the lists pop-up). After
// every action of the main window it checks the game: the fields in range, the cash equal to
// the start plus the booked profit, nobody on a released game, no window left open; every few
// weeks saving and loading must give back the same file.
//
// More often than not it plays as a firm that means to release games: it hires while its
// staff are few, starts a project when none is under way and gives the newest its team,
// shows ready games, agrees to offers, tests for a few weeks and reads and closes what only
// shows something; so a long run reaches the late game. Its closing line counts the
// releases, the offers and the reviews.
//
// Every game is issued to its career's journal, as the game does, on the difficulties in turn;
// when a game is over its journal must play again to the same weeks (a career that loaded a
// saved game cannot be, and is only counted).
//
// The run is short by default. KBX_RANDOM_STEPS=N plays N steps instead and
// KBX_RANDOM_SEED=S picks another seed; the figures of the run are printed at its end.
// KBX_RANDOM_JOURNALS=FOLDER keeps a copy there of every journal that played again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "files/journal_file.h"
#include "files/saved_game.h"
#include "files/sectioned_file.h"
#include "sim/journaling.h"
#include "sim/replay.h"
#include "sim/turn.h"
#include "tests/support/game_invariants.h"
#include "tests/support/temp_folder.h"
#include "ui/main_form.h"
#include "ui/picture_button.h"
#include "ui/publisher_form.h"
#include "ui/qt_frontend.h"

namespace kbx {
namespace {

constexpr int64_t kShortRun = 3000;
constexpr uint64_t kDefaultSeed = 1980;
// Saving and loading are compared every this many weeks.
constexpr int kWeeksBetweenSaveChecks = 9;

int64_t FromEnvironment(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return std::strtoll(text, nullptr, 10);
}

// The Qt face of the game, telling the player when the game only repaints: the window system
// holds the player's keys and clicks back then, so the random player waits too.
class PlayerFrontend : public ui::QtFrontend {
 public:
  using QtFrontend::QtFrontend;
  void Repaint() override {
    ++repainting;
    QtFrontend::Repaint();
    --repainting;
  }
  void BeginWait() override {
    ++repainting;
    QtFrontend::BeginWait();
    --repainting;
  }
  bool Offer(const OfferTerms& terms) override {
    ++offers;
    const bool agreed = QtFrontend::Offer(terms);
    if (agreed) ++contracts;
    return agreed;
  }
  int repainting = 0;
  int offers = 0;     // publishers' offers shown
  int contracts = 0;  // of them agreed to
};

// The difficulties the games are played on, in turn.
constexpr const char* kSkills[] = {"<EASY>", "<NORMAL>", "<HARD>"};

// One game: its state, its frontend, its journal and its main window.
struct Game {
  GameState state;
  PlayerFrontend frontend{state};
  std::unique_ptr<Journaling> journal;
  std::unique_ptr<ui::MainForm> window;
  bool endCounted = false;  // the game's end has been counted
};

// What the player types into a box: empty, huge, negative, not a number, format marks,
// slashes, line breaks and letters from outside Latin-1.
const std::vector<QString>& Texts() {
  static const std::vector<QString> texts = {
      "",
      "0",
      "1",
      "7",
      "25",
      "60",
      "100",
      "-1",
      "-32768",
      "32767",
      "32768",
      "2147483648",
      "-2147483649",
      "99999999999999999999999",
      QString(300, '9'),
      QString(5000, 'A'),
      "1e9",
      "1E-05",
      "0.5",
      ",5",
      "3,5",
      " 42 ",
      "+5",
      "-0",
      "nan",
      "inf",
      "abc",
      "%g",
      "%s%n%d %p",
      "%g's /%p/ game",
      "/",
      "a/b/c/d",
      "line\nbreak",
      "\r\n",
      "tab\there",
      QString::fromUtf8("Ωμέγα Ёжик"),
      QString::fromUtf8("漢字ゲーム"),
      QString::fromUtf8("€ 🎮 ﷽"),
      QString::fromUtf8("Zoë Ørsted"),
  };
  return texts;
}

// Keys pressed at a box, and how often.
struct WeightedKey {
  Qt::Key key;
  int weight;
};

const WeightedKey kBoxKeys[] = {
    {Qt::Key_Return, 4},   {Qt::Key_Enter, 1},   {Qt::Key_Escape, 2},    {Qt::Key_Space, 5},
    {Qt::Key_Tab, 5},      {Qt::Key_Backtab, 2}, {Qt::Key_Up, 3},        {Qt::Key_Down, 4},
    {Qt::Key_Left, 2},     {Qt::Key_Right, 2},   {Qt::Key_Home, 1},      {Qt::Key_End, 1},
    {Qt::Key_PageDown, 1}, {Qt::Key_Delete, 1},  {Qt::Key_Backspace, 2}, {Qt::Key_Y, 1},
    {Qt::Key_N, 1},        {Qt::Key_O, 1},       {Qt::Key_A, 1},         {Qt::Key_S, 1},
    {Qt::Key_5, 1},        {Qt::Key_F1, 1},
};

// Keys pressed at the main window: mostly the next week, the commands now and then, rarely
// one that ends the game.
const WeightedKey kMainKeys[] = {
    {Qt::Key_Return, 30}, {Qt::Key_Enter, 3}, {Qt::Key_Space, 6}, {Qt::Key_H, 6}, {Qt::Key_P, 8},
    {Qt::Key_B, 2},       {Qt::Key_T, 3},     {Qt::Key_I, 2},     {Qt::Key_S, 3}, {Qt::Key_L, 2},
    {Qt::Key_G, 1},       {Qt::Key_F, 1},     {Qt::Key_F1, 1},    {Qt::Key_X, 1}, {Qt::Key_Tab, 1},
};
// The keys that end the game after a question.
const Qt::Key kQuitKeys[] = {Qt::Key_Q, Qt::Key_R, Qt::Key_Escape};

class RandomPlayer {
 public:
  RandomPlayer(std::filesystem::path folder, uint64_t seed, int64_t steps)
      : folder_(std::move(folder)), seed_(seed), steps_(steps), rng_(seed) {}

  // Plays until every step is taken and every box is closed again.
  void Play() {
    clock_.start();
    QTimer::singleShot(0, [this] { Step(); });
    loop_.exec();
    CountProjects();
    game_.reset();
  }

  int64_t taken = 0;
  int64_t weeks = 0;
  int games = 0;
  int saveChecks = 0;
  int replayed = 0;       // journals of ended games played again to the same weeks
  int notReplayable = 0;  // journals of careers that loaded a saved game
  int bankruptcies = 0;
  int projects = 0;   // begun by the player, in all games
  int released = 0;   // of them released
  int offers = 0;     // publishers' offers shown, in all games
  int contracts = 0;  // of them agreed to
  int reviews = 0;    // magazine reviews of the player's games
  std::vector<std::string> faults;
  std::map<std::string, int64_t> seen;  // steps taken at each kind of window
  double Seconds() const { return static_cast<double>(clock_.elapsed()) / 1000.0; }

 private:
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Roll(100) < percent; }

  template <size_t N>
  Qt::Key PickKey(const WeightedKey (&keys)[N]) {
    int total = 0;
    for (const WeightedKey& k : keys) total += k.weight;
    int roll = Roll(total);
    for (const WeightedKey& k : keys) {
      if (roll < k.weight) return k.key;
      roll -= k.weight;
    }
    return keys[0].key;
  }

  Qt::KeyboardModifiers PickModifiers() {
    const int roll = Roll(20);
    if (roll == 0) return Qt::ShiftModifier;
    if (roll == 1) return Qt::ControlModifier;
    if (roll == 2) return Qt::AltModifier;
    return Qt::NoModifier;
  }

  void CountProjects() {
    if (!game_) return;
    for (int i = 1; i <= game_->state.ProjCount(); ++i) {
      ++projects;
      if (game_->state.Projects[i].Stage == kStageReleased) ++released;
    }
    offers += game_->frontend.offers;
    contracts += game_->frontend.contracts;
    // Every game of the firm on the market was reviewed when it was released.
    for (int16_t g = 1; g <= game_->state.GameCount(); ++g)
      if (game_->state.Games[g].Developer == 0 && game_->state.Games[g].Rating > 0) ++reviews;
  }

  // What a firm needs to release games: staff while it has few, a project while none is
  // under way, a team for the newest one. 0 when it needs nothing in particular.
  Qt::Key NeededCommand() const {
    const GameState& state = game_->state;
    const size_t staff = state.Programmers.size() + state.Designers.size() + state.Testers.size();
    if (staff < 6 && state.CurCash > 3000) return Qt::Key_H;
    bool underWay = false;
    for (int16_t i = 1; i <= state.ProjCount(); ++i) {
      if (state.Projects[i].Stage == kStageReleased) continue;
      underWay = true;
      if (LacksTeam(i) != 0) return Qt::Key_P;
    }
    return underWay ? Qt::Key(0) : Qt::Key_P;
  }

  // For the newest project still being made (the player looks after one at a time, so that
  // teams are not moved to and fro): 1 when no programmer works on it though the firm has
  // programmers, 2 likewise for designers, else 0.
  int LacksTeam(int16_t project) const {
    const GameState& state = game_->state;
    for (int16_t later = static_cast<int16_t>(project + 1); later <= state.ProjCount(); ++later)
      if (state.Projects[later].Stage != kStageTesting &&
          state.Projects[later].Stage != kStageReleased)
        return 0;
    const int16_t stage = state.Projects[project].Stage;
    if (stage == kStageTesting || stage == kStageReleased) return 0;
    const auto works = [project](const std::vector<StaffMember>& staff) {
      for (const StaffMember& member : staff)
        if (member.Project == project) return true;
      return false;
    };
    if (!state.Programmers.empty() && !works(state.Programmers)) return 1;
    if (!state.Designers.empty() && !works(state.Designers)) return 2;
    return 0;
  }

  ui::MainForm* Window() const { return game_ ? game_->window.get() : nullptr; }

  // The window the player's input goes to: an open pop-up menu, else the top modal box, else
  // the main window while the game goes on.
  QWidget* TopWindow() const {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    ui::MainForm* window = Window();
    if (window != nullptr && window->isVisible() && !window->GameOver()) return window;
    return nullptr;
  }

  void Fault(const std::string& what) {
    std::string where = "step " + std::to_string(taken) + ", game " + std::to_string(games);
    if (game_)
      where += ", " + std::to_string(game_->state.curDate.Week) + "/" +
               std::to_string(game_->state.curDate.Month) + "/" +
               std::to_string(game_->state.curDate.Year);
    faults.push_back(where + ": " + what);
    steps_ = taken;  // stop playing; close what is open
  }

  void Later(int ms = 0) {
    QTimer::singleShot(ms, [this] { Step(); });
  }

  void Step() {
    if (finished_) return;
    // Input waits while the game repaints.
    if (game_ && game_->frontend.repainting > 0) return Later(1);
    QWidget* top = TopWindow();
    if (taken >= steps_) return WindDown(top);
    // The next step is due before this one acts, so it also runs inside any box that this
    // action opens and holds open.
    Later();
    ++taken;
    const bool outermost = depth_ == 0;
    if (outermost && top == nullptr) {
      ++depth_;
      NewGame();
      --depth_;
      return;
    }
    if (outermost) {
      book_.BeforeAction(game_->state);
      week_ = game_->state.curDate;
      mayLoad_ = false;
    }
    ++depth_;
    Act(top);
    --depth_;
    if (!outermost || !game_) return;
    if (!game_->window->GameOver()) return CheckGame();
    // The ended game's window stays up for the steps that close it: its end counts once.
    if (!game_->endCounted && game_->state.CurCash < RunningCosts(game_->state)) ++bankruptcies;
    game_->endCounted = true;
  }

  // After the steps: close every box, innermost first, then stop.
  void WindDown(QWidget* top) {
    if (top == nullptr || top == Window()) {
      if (depth_ == 0) {
        if (game_ && !game_->window->GameOver() && faults.empty()) CheckGame();
        if (faults.empty()) CheckJournal();
        finished_ = true;
        loop_.quit();
        return;
      }
      return Later(1);  // a command is still on its way out
    }
    // A window that asks before it closes is closed: the question is answered Yes.
    if (auto* question = qobject_cast<QMessageBox*>(top);
        question != nullptr && question->objectName() == "CloseQuestion") {
      Later();
      question->button(QMessageBox::Yes)->click();
      return;
    }
    if (top != closing_) {
      closing_ = top;
      closeTries_ = 0;
    }
    Later();
    ++closeTries_;
    if (closeTries_ == 1) {
      QTest::keyClick(Focus(top), Qt::Key_Escape);
    } else if (closeTries_ <= 3) {
      top->close();
    } else if (closeTries_ == 4) {
      Fault(std::string("a ") + top->metaObject()->className() + " would not close");
      top->hide();
    } else if (closeTries_ > 100) {
      finished_ = true;
      loop_.exit();
    }
  }

  void NewGame() {
    CountProjects();
    CheckJournal();
    game_.reset();  // the old window is closed; nothing of it is on the stack
    game_ = std::make_unique<Game>();
    ++games;
    GameState& state = game_->state;
    state.session.folder = folder_;
    state.rng.Seed(seed_ + static_cast<uint64_t>(games));
    std::string error;
    if (!WriteValue(folder_ / "kbx.ini", "<LOAD>", "Skill",
                    kSkills[static_cast<size_t>(games) % std::size(kSkills)], &error))
      return Fault("the difficulty could not be chosen: " + error);
    game_->journal = std::make_unique<Journaling>(
        state, game_->frontend,
        [](const GameState& played) { return played.session.folder / JournalFileName(played); },
        "random player");
    game_->window = std::make_unique<ui::MainForm>(state, game_->frontend);
    game_->window->UseCommands(*game_->journal, seed_ + static_cast<uint64_t>(games));
    game_->frontend.SetMainWindow(game_->window.get());
    // The name boxes are answered by the steps that run while they are open.
    if (!game_->window->StartNewGame()) return Fault("the shipped game did not start");
    game_->window->show();
    book_.Open(state);
    week_ = state.curDate;
    weeksSinceSaveCheck_ = 0;
    CheckGame();
  }

  static QWidget* Focus(QWidget* window) {
    QWidget* focus = window->focusWidget();
    return focus != nullptr && focus->window() == window && focus->isVisible() ? focus : window;
  }

  void Act(QWidget* top) {
    ++seen[top->metaObject()->className()];
    if (auto* menu = qobject_cast<QMenu*>(top)) return ActOnMenu(menu);
    // The toolkit's file box is not the game's: typed at random it could write anywhere on
    // the disk, so the player always cancels it.
    if (qobject_cast<QFileDialog*>(top) != nullptr) return QTest::keyClick(top, Qt::Key_Escape);
    if (top == Window()) return ActOnMain(top);
    ActOnBox(top);
  }

  void ActOnMain(QWidget* window) {
    // Mostly the player does what the firm needs, else the next week.
    if (Chance(60)) {
      const Qt::Key needed = NeededCommand();
      return QTest::keyClick(window, needed != Qt::Key(0) && Chance(50) ? needed : Qt::Key_Return);
    }
    const int roll = Roll(1000);
    if (roll < 750) {
      const Qt::Key key = PickKey(kMainKeys);
      if (key == Qt::Key_L) mayLoad_ = true;
      QTest::keyClick(window, key, PickModifiers());
    } else if (roll < 995) {
      Click(window);
    } else if (roll < 998) {
      QTest::keyClick(window, kQuitKeys[Roll(3)], PickModifiers());
    } else {
      window->close();  // the title bar's close button
    }
  }

  void ActOnMenu(QMenu* menu) {
    const QList<QAction*> items = menu->actions();
    const int roll = Roll(100);
    if (roll < 45 && !items.isEmpty()) {
      QAction* item = items[Roll(static_cast<int>(items.size()))];
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    } else if (roll < 70) {
      QTest::keyClick(menu, Qt::Key_Escape);
    } else {
      const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Right,
                              Qt::Key_Left};
      QTest::keyClick(menu, keys[Roll(5)]);
    }
  }

  // A click on the control `name` of `box`, when it is there.
  bool ClickOn(QWidget* box, const char* name) {
    auto* control = box->findChild<QWidget*>(name);
    if (control == nullptr || !control->isVisible()) return false;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    return true;
  }

  // A click on a random row of the list `name` of `box`.
  bool ClickRowOf(QWidget* box, const char* name) {
    auto* list = box->findChild<QListWidget*>(name);
    if (list == nullptr || list->count() == 0) return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(Roll(list->count()))).center());
    return true;
  }

  // What a player who means to release games does in the game's own boxes: hires, starts a
  // project, agrees to an offer, tests for a few weeks. False when he does something else.
  bool ActWithPurpose(QWidget* box) {
    const QString name = box->objectName();
    const GameState& state = game_->state;
    if (name == "HireForm") {
      const size_t staff = state.Programmers.size() + state.Designers.size() + state.Testers.size();
      if (staff >= 6 || Chance(30)) return ClickOn(box, "Command4");  // enough: close
      const int column = Roll(3);
      const char* lists[] = {"List1", "List2", "List3"};
      const char* pictures[] = {"Image1", "Image2", "Image3"};
      return ClickRowOf(box, lists[column]) && ClickOn(box, pictures[column]);
    }
    if (name == "ProjForm") {
      bool underWay = false;
      int row = 0;  // rows list the projects not yet released
      for (int16_t i = 1; i <= state.ProjCount(); ++i) {
        if (state.Projects[i].Stage == kStageReleased) continue;
        underWay = true;
        if (const int lacks = LacksTeam(i); lacks != 0) {
          auto* list = box->findChild<QListWidget*>("List1");
          if (list == nullptr || row >= list->count()) return false;
          QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                            list->visualItemRect(list->item(row)).center());
          return ClickOn(box, lacks == 1 ? "Image1" : "Image2");  // choose the team
        }
        ++row;
      }
      return ClickOn(box, underWay ? "Image4" : "Image3");  // OK, or a new project
    }
    if (name == "SelectForm") {
      auto* list = box->findChild<QListWidget*>("List1");
      if (list != nullptr && list->selectedItems().isEmpty() && list->count() > 0)
        return ClickRowOf(box, "List1");
      return ClickOn(box, "Image1");  // OK
    }
    if (name == "NewProjForm") {
      // Some of the cash on quality, never most of it.
      if (auto* quality = box->findChild<QLineEdit*>("txtQual"))
        quality->setText(QString::number(Roll(std::max(1, state.CurCash / 20))));
      return ClickOn(box, "Image2");
    }
    // The windows that only show something are read and closed.
    const std::string kind = box->metaObject()->className();
    for (const char* shows : {"kbx::ui::MagazineForm", "kbx::ui::HelpForm", "kbx::ui::BudgetForm",
                              "kbx::ui::StatisticsForm", "kbx::ui::TableForm"}) {
      if (kind == shows) {
        QTest::keyClick(box, Qt::Key_Escape);
        return true;
      }
    }
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
      // A question before closing is answered No: the player goes on with his choice.
      QAbstractButton* button = message->defaultButton();
      if (name == "CloseQuestion") button = message->button(QMessageBox::No);
      if (button == nullptr) return false;
      button->click();
      return true;
    }
    if (qobject_cast<ui::PublisherForm*>(box) != nullptr) return ClickOn(box, "Image1");
    if (auto* input = qobject_cast<QInputDialog*>(box);
        input != nullptr && input->windowTitle() == "Beta-testing") {
      input->setTextValue(QString::number(2 + Roll(10)));
      input->accept();
      return true;
    }
    return false;
  }

  void ActOnBox(QWidget* box) {
    if (Chance(60) && ActWithPurpose(box)) return;
    // At the selection list the player mostly picks rows and presses OK, so that teams get
    // their work and games reach the exhibitions and the publishers.
    if (box->objectName() == "SelectForm" && Chance(80)) {
      auto* list = box->findChild<QListWidget*>("List1");
      auto* ok = box->findChild<QWidget*>("Image1");
      if (list != nullptr && list->count() > 0 && Chance(65))
        return QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                 list->visualItemRect(list->item(Roll(list->count()))).center());
      if (ok != nullptr) return QTest::mouseClick(ok, Qt::LeftButton);
    }
    const int roll = Roll(100);
    if (roll < 55) {
      Click(box);
    } else if (roll < 75) {
      Type(box);
    } else if (roll < 99) {
      QTest::keyClick(Focus(box), PickKey(kBoxKeys), PickModifiers());
    } else {
      box->close();  // the title bar's close button
    }
  }

  // A click on a random control of `window`, or on the window itself.
  void Click(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
      if (w->isVisible() && w->isEnabled() && w->window() == window && w->width() > 0 &&
          w->height() > 0)
        controls.push_back(w);
    // The quit picture is as rare as the quit keys.
    std::erase_if(controls, [](QWidget* w) { return w->objectName() == "Image4"; });
    // Half the clicks go to what a player clicks on purpose: buttons, pictures and lists.
    if (Chance(50)) {
      std::vector<QWidget*> wanted;
      for (QWidget* w : controls)
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w) ||
            qobject_cast<ui::PictureButton*>(w))
          wanted.push_back(w);
      if (!wanted.empty()) controls = wanted;
    }
    QWidget* target = controls.empty() || Roll(10) == 0
                          ? window
                          : controls[static_cast<size_t>(Roll(static_cast<int>(controls.size())))];
    QPoint at(Roll(target->width()), Roll(target->height()));
    if (auto* list = qobject_cast<QListWidget*>(target); list && list->count() > 0 && Chance(80)) {
      target = list->viewport();
      at = list->visualItemRect(list->item(Roll(list->count()))).center();
    } else if (qobject_cast<QAbstractButton*>(target) != nullptr) {
      at = target->rect().center();
    }
    if (window == Window() && target->objectName() == "Image2") mayLoad_ = true;
    if (Chance(8))
      QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    else
      QTest::mouseClick(target, Chance(5) ? Qt::RightButton : Qt::LeftButton, {}, at);
  }

  // Random text into a random box of `window`: typed key by key, or pasted whole.
  void Type(QWidget* window) {
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
      if (edit->isVisible() && edit->isEnabled()) boxes.push_back(edit);
    if (boxes.empty()) {
      QTest::keyClicks(Focus(window), "7");
      return;
    }
    QLineEdit* box = boxes[static_cast<size_t>(Roll(static_cast<int>(boxes.size())))];
    box->setFocus();
    if (Chance(60)) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);  // replace it all
    const QString& text = Texts()[static_cast<size_t>(Roll(static_cast<int>(Texts().size())))];
    const bool plain =
        text.size() <= 40 && !text.contains('\n') && !text.contains('\r') && !text.contains('\t');
    if (plain && Chance(70)) {
      TypeKeys(box, text);
    } else {
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
  }

  // Types `text` key by key, as a keyboard of any layout sends it: each key carries its
  // character, and its key code is the character's capital (Qt's code for a letter key).
  static void TypeKeys(QWidget* box, const QString& text) {
    for (const char32_t c : text.toUcs4()) {
      const QString character = QString::fromUcs4(&c, 1);
      const QString upper = character.toUpper();
      const auto code = static_cast<Qt::Key>(upper.size() == 1 ? upper[0].unicode() : c);
      QTest::sendKeyEvent(QTest::Click, box, code, character, Qt::NoModifier);
    }
  }

  // The game between two actions of the main window.
  void CheckGame() {
    if (!game_) return;
    const GameState& state = game_->state;
    if (mayLoad_) {
      book_.Open(state);  // a load starts the books afresh from the loaded game
    } else if (const std::string cash = book_.AfterAction(state); !cash.empty()) {
      return Fault(cash);
    }
    for (const std::string& broken : test::BrokenInvariants(state)) return Fault(broken);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w != Window())
        return Fault(std::string("window left open: ") + w->metaObject()->className() + " " +
                     w->objectName().toStdString());
    if (!Window()->findChildren<QDialog*>().isEmpty()) return Fault("a closed dialog was kept");
    const CurDate now = state.curDate;
    if (now.Week != week_.Week || now.Month != week_.Month || now.Year != week_.Year) {
      ++weeks;
      if (++weeksSinceSaveCheck_ >= kWeeksBetweenSaveChecks) CheckSaveAndLoad();
    }
  }

  // The game's journal plays again, week by week, to the digests it wrote: every command the
  // windows issued and every answer they gave the turn was written down.
  void CheckJournal() {
    if (!game_ || !game_->journal || game_->journal->Writer().Path().empty()) return;
    const std::filesystem::path path = game_->journal->Writer().Path();
    Journal journal;
    std::string error;
    if (!ReadJournal(path, journal, &error)) return Fault("the journal cannot be read: " + error);
    const ReplayResult replay = ReplayJournal(journal, folder_, {});
    if (replay.status == ReplayResult::Status::kCannot &&
        replay.why.find("saved game") != std::string::npos) {
      ++notReplayable;
      return;
    }
    if (replay.status == ReplayResult::Status::kDiffers)
      return Fault(path.filename().string() + " plays again differently in week " +
                   std::to_string(replay.week) + ": " + replay.part);
    if (replay.status == ReplayResult::Status::kCannot)
      return Fault(path.filename().string() + " cannot be played again: " + replay.why);
    ++replayed;
    if (const char* keep = std::getenv("KBX_RANDOM_JOURNALS"); keep != nullptr && *keep != 0) {
      std::error_code ec;
      std::filesystem::copy_file(path, std::filesystem::path(keep) / path.filename(),
                                 std::filesystem::copy_options::overwrite_existing, ec);
      if (ec) Fault("the journal could not be kept: " + ec.message());
    }
  }

  // Saving and loading give back the same file.
  void CheckSaveAndLoad() {
    weeksSinceSaveCheck_ = 0;
    ++saveChecks;
    const GameState& state = game_->state;
    std::string error;
    if (!SaveGame(state, &error)) return Fault("the game was not saved: " + error);
    const std::string text = SavedGameText(state);
    const auto path = SaveFilePath(state);
    std::string onDisk;
    if (path) {
      std::ifstream file(*path, std::ios::binary);
      onDisk.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (onDisk != text) return Fault("the saved file is not the game's saved text");
    GameState loaded;
    loaded.session.folder = state.session.folder;
    loaded.session.dataFolder = state.session.dataFolder;
    if (!LoadGame(loaded, &error)) return Fault("the saved game did not load: " + error);
    if (SavedGameText(loaded) != text) return Fault("a loaded game saves differently");
  }

  std::filesystem::path folder_;
  uint64_t seed_;
  int64_t steps_;
  std::mt19937_64 rng_;
  QEventLoop loop_;
  QElapsedTimer clock_;
  std::unique_ptr<Game> game_;
  test::CashBook book_;
  CurDate week_;
  int weeksSinceSaveCheck_ = 0;
  int depth_ = 0;
  bool mayLoad_ = false;
  bool finished_ = false;
  QWidget* closing_ = nullptr;
  int closeTries_ = 0;
};

TEST(RandomPlayer, PlaysTheShippedGameAtTheRealWindows) {
  test::TempFolder dir;
  std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
  const auto seed = static_cast<uint64_t>(FromEnvironment("KBX_RANDOM_SEED", kDefaultSeed));
  const int64_t steps = FromEnvironment("KBX_RANDOM_STEPS", kShortRun);
  // The game's folder is the current folder, as in a real run.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  RandomPlayer player(dir.path(), seed, steps);
  player.Play();
  std::filesystem::current_path(before);
  std::printf(
      "random player: seed %llu, %lld steps, %lld weeks in %d games (%d bankrupt), "
      "%d projects, %d released, %d offers (%d taken), %d reviews, %d save checks, "
      "%d journals played again (%d loaded a save), %.1f s\n",
      static_cast<unsigned long long>(seed), static_cast<long long>(player.taken),
      static_cast<long long>(player.weeks), player.games, player.bankruptcies, player.projects,
      player.released, player.offers, player.contracts, player.reviews, player.saveChecks,
      player.replayed, player.notReplayable, player.Seconds());
  for (const auto& [window, count] : player.seen)
    std::printf("  %-28s %lld\n", window.c_str(), static_cast<long long>(count));
  for (const std::string& fault : player.faults) ADD_FAILURE() << fault;
  EXPECT_GT(player.weeks, 0);
  EXPECT_GT(player.replayed, 0);
}

}  // namespace
}  // namespace kbx
