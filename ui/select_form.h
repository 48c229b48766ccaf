// The selection list: a caption, a multi-selection list and an OK picture. It only gathers
// the player's choice; the caller applies it. OK is only the picture: Enter chooses nothing,
// so a player who presses Enter for the next week never sends a team or a game by mistake.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/frontend.h"
#include "core/game_state.h"

class QListWidget;

namespace kbx::ui {

class SelectForm : public QDialog {
  Q_OBJECT

 public:
  // With `notes` (one for each row), the window grows by a column that shows them beside
  // the rows, such as what each member of the staff did last week.
  SelectForm(const GameState& state, const QString& caption, const std::vector<std::string>& rows,
             QWidget* parent = nullptr, const std::vector<std::string>& notes = {});

  // The rows (0-based, ascending) chosen when OK was pressed; empty when the window was
  // closed any other way or nothing was chosen.
  std::vector<int> ChosenRows() const { return chosen_; }

  // Closing the list (Esc or the title bar) chooses nobody. Where that cannot be taken back,
  // the list first asks `question` (see CloseQuestion); an empty question closes at once.
  void SetCloseQuestion(const QString& question) { question_ = question; }

 public slots:
  void reject() override;

 private:
  void Ok();

  QListWidget* list_ = nullptr;
  std::vector<int> chosen_;
  QString question_;
};

// What closing the list of `kind` costs the player, asked before it closes: games not shown
// at this exhibition, a project or a beta-test left without its team.
QString CloseQuestion(Ask kind);

}  // namespace kbx::ui
