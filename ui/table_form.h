// A list shown as a table (the rankings, the player's games, the Hall of Fame): the line
// above it, a header naming each column, one row per line with its pieces in aligned
// columns, and an OK button. Every text shows exactly as it stands, never as markup, and no
// cell wraps; the window takes the size of its table, scrolling only beyond the screen.
#pragma once

#include <QDialog>

#include "core/table.h"

namespace kbx::ui {

class TableForm : public QDialog {
  Q_OBJECT

 public:
  explicit TableForm(const Table& table, QWidget* parent = nullptr);
};

}  // namespace kbx::ui
