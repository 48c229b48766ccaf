// The projects window: the list of unreleased projects, the chosen project's progress and
// details, the choice of its teams, and the way to a new project.
#pragma once

#include <QDialog>
#include <QFrame>

#include "core/frontend.h"
#include "core/game_state.h"
#include "sim/commands.h"

class QLabel;
class QListWidget;

namespace kbx::ui {

// A white box with a black border and a red bar over the done part, from the left, inside a
// white rim.
class ProgressBox : public QFrame {
 public:
  ProgressBox(QWidget* parent, const char* objectName, int left, int top, int width, int height);

  // Clears the box and draws `fraction` (0 to 1) of it in red.
  void SetFraction(double fraction);
  double Fraction() const { return fraction_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double fraction_ = 0;
};

class ProjForm : public QDialog {
  Q_OBJECT

 public:
  ProjForm(GameState& state, Frontend& frontend, QWidget* parent = nullptr);
  // The window issues its commands to `commands` (a career's journal) instead of carrying them
  // out itself.
  void UseCommands(CommandIssuer& commands) { commands_ = &commands; }

  // The project whose details are shown; 0 until a row is chosen.
  int16_t CurProject() const { return curProject_; }

 private:
  // Refills the list with the unreleased projects; the shown details stay.
  void FormRefresh();
  void ShowProject(int row);
  void SelectTeam(int mode);
  void NewProject();

  GameState& state_;
  Frontend& frontend_;
  CommandIssuer plain_{state_, frontend_};
  CommandIssuer* commands_ = &plain_;
  int16_t curProject_ = 0;

  QListWidget* list_ = nullptr;
  ProgressBox* picPrg_ = nullptr;
  ProgressBox* picDes_ = nullptr;
  QLabel* lblStad_ = nullptr;
  QLabel* lblIzd_ = nullptr;
  QLabel* lblQuality_ = nullptr;
  QLabel* lblTech_ = nullptr;
  QLabel* lblGenre_ = nullptr;
  QLabel* lblDates_ = nullptr;  // its dates with its team, and a missing tester
  QLabel* lblBugs_ = nullptr;   // the bugs so far and when development ends
};

}  // namespace kbx::ui
