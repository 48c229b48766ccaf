// The selection list: a caption, a multi-selection list and an OK picture. It only gathers
// the player's choice; the caller applies it. OK is only the picture: Enter chooses nothing,
// so a player who presses Enter for the next week never sends a team or a game by mistake.
#pragma once

#include <QDialog>
#include <optional>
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

  // OK that chooses none of `rows` (0-based; nullopt: any of the list's rows) gives the same
  // answer as closing the list, so it asks `question` first; an empty question never asks.
  void SetOkQuestion(const QString& question,
                     const std::optional<std::vector<int>>& rows = std::nullopt) {
    okQuestion_ = question;
    okRows_ = rows;
  }

 public slots:
  void reject() override;

 private:
  void Ok();

  QListWidget* list_ = nullptr;
  std::vector<int> chosen_;
  QString question_;
  QString okQuestion_;
  std::optional<std::vector<int>> okRows_;
};

// What closing the list of `kind` costs the player, asked before it closes: games not shown
// at this exhibition, a project or a beta-test left without its team.
QString CloseQuestion(Ask kind);

// What OK with nothing chosen asks: the question of closing, for the same loss.
QString OkQuestion(Ask kind);

// What OK asks in the tester list when none of the testers chosen is free.
QString NoTesterQuestion();

}  // namespace kbx::ui
