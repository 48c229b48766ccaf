// Answers the question a window asks before its closing gives up something (see
// ui/close_question.h), as the player would: Yes, No, or the question's own title bar.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <vector>

namespace kbx::test {

class CloseQuestionAnswer {
 public:
  enum Answer { kYes, kNo, kCloseBox };

  // Answers every question with `answer` while it lives; the questions are kept in `asked`.
  explicit CloseQuestionAnswer(Answer answer) : answer_(answer) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible() || box->objectName() != "CloseQuestion") return;
      asked.push_back(box->text());
      if (answer_ == kCloseBox)
        box->close();
      else
        box->button(answer_ == kYes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    timer_.start(5);
  }
  void Set(Answer answer) { answer_ = answer; }

  std::vector<QString> asked;

 private:
  Answer answer_;
  QTimer timer_;
};

}  // namespace kbx::test
