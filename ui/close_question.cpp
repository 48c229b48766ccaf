#include "ui/close_question.h"

#include <QMessageBox>

namespace kbx::ui {

bool ConfirmClosing(QWidget* parent, const QString& title, const QString& question) {
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.setObjectName("CloseQuestion");
  box.setTextFormat(Qt::PlainText);
  // Enter, like Esc, keeps the window open: only a deliberate Yes closes it.
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace kbx::ui
