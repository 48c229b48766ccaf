// SkillForm: the difficulty dialog shown at start-up, before the main window.
#pragma once

#include <QDialog>

#include "core/frontend.h"
#include "core/game_state.h"

class QPushButton;
class QRadioButton;

namespace kbx::ui {

class SkillForm : public QDialog {
  Q_OBJECT

 public:
  SkillForm(GameState& state, Frontend& frontend, QWidget* parent = nullptr);

  // exec() gives Accepted when the game goes on ("Use previous", "Select" or closing the
  // window) and Rejected when the player chose "Quit".

 public slots:
  // Closing the window keeps the previous difficulty, like "Use previous", once the player
  // has confirmed the level that is kept.
  void reject() override;

 private:
  void UsePrevious();
  void Select();
  void Quit();

  GameState& state_;
  Frontend& frontend_;
  QRadioButton* options_[3] = {};
};

}  // namespace kbx::ui
