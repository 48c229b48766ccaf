// MainForm: the one window that stays open for the whole game. It shows the cash and the
// date and carries every command: the pictures, the keys and the lists pop-up.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/frontend.h"
#include "core/game_state.h"
#include "sim/commands.h"

class QAction;
class QLabel;
class QMenu;

namespace kbx::ui {

class PictureButton;

class MainForm : public QWidget {
  Q_OBJECT

 public:
  // The window asks all its questions through `frontend`, so a test can script them.
  MainForm(GameState& state, Frontend& frontend, QWidget* parent = nullptr);
  ~MainForm() override;

  // Centres the window on the screen, loads its pictures and sets up a new game. False when
  // kbx.ini's tuning was refused (the player has been told why): the game cannot start.
  bool StartNewGame();
  // The same window for a game that is already set up (a lost career played again).
  void ShowGame();

  // The window issues its commands, and those of the windows it opens, to `commands` (a
  // career's journal); the new game starts from `seed`.
  void UseCommands(CommandIssuer& commands, uint64_t seed) {
    commands_ = &commands;
    seed_ = seed;
  }

  // The labels as the game writes them.
  void SetCashLabel(const QString& text);
  void SetDateLabel(const QString& text);
  // Cash, date and caption from the state.
  void RefreshFromState();
  // The strip below the commands: the next exhibition, the weeks the cash lasts and the
  // week's advice, worked out afresh from the state.
  void RefreshStrip();

  // The lists pop-up (mnuTopGamez), its publishers submenu built afresh with exactly ten
  // items named after publishers 1 to 10. The "T" command shows it at the mouse.
  QMenu* BuildTopMenu();

  // True once the game is over (quit confirmed or bankrupt) and the window has closed.
  bool GameOver() const { return gameOver_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a command unless another one (a turn, a dialog) is still running or the game is over.
  void RunCommand(const std::function<void()>& command);
  QAction* AddCommand(const char* objectName, const QString& caption, void (MainForm::*command)());
  PictureButton* AddPicture(const char* objectName, const QString& fallback, int left, int top,
                            int width, int height, QAction* command);

  void EndOfTurnCommand();
  void SaveCommand();
  void LoadCommand();
  void QuitCommand();
  void HireCommand();
  void StaffCommand();
  void ProjectsCommand();
  void BudgetCommand();
  void TopMenuCommand();
  void InformationCommand();
  void StatisticsCommand();
  void ForecastCommand();
  void HelpCommand();
  void HallOfFameCommand();
  void ShowExpoSchedule();
  void EndGame();

  GameState& state_;
  Frontend& frontend_;
  CommandIssuer plain_{state_, frontend_};
  CommandIssuer* commands_ = &plain_;
  std::optional<uint64_t> seed_;  // the new game's seed when the window starts it by command
  QLabel* cash_ = nullptr;
  QLabel* date_ = nullptr;
  QLabel* nextExpo_ = nullptr;
  QLabel* runway_ = nullptr;
  QLabel* advice_ = nullptr;
  PictureButton* pictures_[11] = {};  // Image1 .. Image10
  QMenu* topMenu_ = nullptr;
  QMenu* publishersMenu_ = nullptr;
  bool busy_ = false;
  bool gameOver_ = false;
};

}  // namespace kbx::ui
