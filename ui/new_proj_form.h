// The new-project window: the genre mix, the quality money, the technology level, the engine
// option and the name; it shows the quality bought and the points needed as the player types.
#pragma once

#include <QDialog>

#include "core/frontend.h"
#include "core/game_state.h"
#include "sim/commands.h"
#include "sim/new_project.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kbx::ui {

class NewProjForm : public QDialog {
  Q_OBJECT

 public:
  NewProjForm(GameState& state, Frontend& frontend, QWidget* parent = nullptr);
  // The window issues its commands to `commands` (a career's journal) instead of carrying them
  // out itself.
  void UseCommands(CommandIssuer& commands) { commands_ = &commands; }

  // The design as the boxes show it now.
  NewProjectInput Input() const;

 private:
  // Puts the text at which a box comes to rest into it, without running its rule again.
  static void Settle(QLineEdit* box, const std::optional<std::string>& rest);
  void GenreEdited(QLineEdit* box);
  void QualityEdited();
  void TechEdited();
  void CalcPoints();
  // The buyers' marks of the project as the boxes stand, worked out on a copy of the game.
  void ShowMarks();
  void Ok();

  GameState& state_;
  Frontend& frontend_;
  CommandIssuer plain_{state_, frontend_};
  CommandIssuer* commands_ = &plain_;
  int t0_ = 0;
  GenreShares shares_;
  int16_t rival_ = 0;  // the forecast's leading rival game, 0 when there is none

  QLineEdit* txtAct_ = nullptr;
  QLineEdit* txtStr_ = nullptr;
  QLineEdit* txtLog_ = nullptr;
  QLineEdit* txtQual_ = nullptr;
  QLineEdit* txtTech_ = nullptr;
  QLineEdit* txtName_ = nullptr;
  QLabel* lblQual_ = nullptr;
  QLabel* lblPrgPts_ = nullptr;
  QLabel* lblDesPts_ = nullptr;
  QLabel* lblMarks_ = nullptr;
  QCheckBox* chkCompartible_ = nullptr;
};

}  // namespace kbx::ui
