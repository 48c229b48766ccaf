// The help inside the game: a scrolling rich-text window opened by F1; Esc closes it.
#pragma once

#include <QDialog>

#include "core/game_state.h"

class QTextBrowser;

namespace kbx::ui {

class HelpForm : public QDialog {
  Q_OBJECT

 public:
  explicit HelpForm(const GameState& state, QWidget* parent = nullptr);

  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_ = nullptr;
};

}  // namespace kbx::ui
