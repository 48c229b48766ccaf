// The staff dialog: the firm's programmers, designers and testers one page at a time, a
// member's wage and project, and firing.
#pragma once

#include <QDialog>

#include "core/frontend.h"
#include "core/game_state.h"
#include "core/null_frontend.h"
#include "sim/commands.h"

class QLabel;
class QListWidget;

namespace kbx::ui {

class PersForm : public QDialog {
  Q_OBJECT

 public:
  // Firing asks no question (it is immediate), so `frontend` is not used yet; the dialog
  // takes it like every other game window.
  PersForm(GameState& state, Frontend& frontend, QWidget* parent = nullptr);
  // The window issues its commands to `commands` (a career's journal) instead of carrying them
  // out itself.
  void UseCommands(CommandIssuer& commands) { commands_ = &commands; }

  // The page shown: 1 programmers, 2 designers, 0 testers.
  int StaffPage() const { return page_; }

 protected:
  // Enter is the OK command, wherever the focus is.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowPers();
  void ShowMember();
  void TurnPage(int page);
  void Fire();

  GameState& state_;
  NullFrontend nobody_;  // firing asks nothing
  CommandIssuer plain_{state_, nobody_};
  CommandIssuer* commands_ = &plain_;
  int page_;
  QListWidget* list_ = nullptr;
  QListWidget* lastWeek_ = nullptr;  // what each on this page did last week
  QLabel* pay_ = nullptr;
  QLabel* project_ = nullptr;
};

}  // namespace kbx::ui
