// The wait box: a small borderless black box with a red "Please wait..." that stands over the
// main window while a long operation runs (a new game, saving, loading, the weekly sales).
#pragma once

#include <QWidget>

class QLabel;

namespace kbx::ui {

class WaitForm : public QWidget {
  Q_OBJECT

 public:
  explicit WaitForm(QWidget* parent = nullptr);

  // Shows the box in the middle of `owner` (of the screen when there is none) and paints it.
  void ShowOver(const QWidget* owner);

 private:
  QLabel* label_ = nullptr;
};

}  // namespace kbx::ui
