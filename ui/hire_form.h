// The hiring dialog: the three candidate pools side by side, their terms on request, and a
// hire picture above each pool.
#pragma once

#include <QDialog>

#include "core/frontend.h"
#include "core/game_state.h"
#include "sim/commands.h"
#include "sim/hiring.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kbx::ui {

class PictureButton;

class HireForm : public QDialog {
  Q_OBJECT

 public:
  HireForm(GameState& state, Frontend& frontend, QWidget* parent = nullptr);
  // The window issues its commands to `commands` (a career's journal) instead of carrying them
  // out itself.
  void UseCommands(CommandIssuer& commands) { commands_ = &commands; }

 private:
  // One pool: its list, its terms label and its hire picture.
  struct Column {
    StaffKind kind;
    QListWidget* list = nullptr;
    QLabel* terms = nullptr;
    QLabel* skill = nullptr;  // the skills the chosen candidate's fee and wage allow
    QLabel* yield = nullptr;  // what he would cost and do a week
    PictureButton* hire = nullptr;
  };

  void FillLists();
  void ShowTerms(const Column& column);
  void Hire(const Column& column);

  GameState& state_;
  Frontend& frontend_;
  CommandIssuer plain_{state_, frontend_};
  CommandIssuer* commands_ = &plain_;
  Column columns_[3];
  QPushButton* close_ = nullptr;
};

}  // namespace kbx::ui
