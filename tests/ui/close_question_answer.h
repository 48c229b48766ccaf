// Answers the question a window asks before its closing gives up something (see
// ui/close_question.h), as the player would: Yes, No, or the question's own title bar.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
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

// What an Escape held down on a window did to the question its closing asks.
struct HeldEscape {
  int questions = 0;                  // questions that opened
  bool keptOpenByRepeats = false;     // the key's repeats left the question open
  bool answeredByFreshPress = false;  // a fresh press after the release answered it
};

// Presses Escape on `window` and keeps it down: the question that opens gets twenty repeats
// of the key, then its release, then a fresh press (closed by hand if still open).
inline HeldEscape HoldEscapeOn(QWidget& window) {
  HeldEscape held;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible() || box->objectName() != "CloseQuestion") return;
    ++held.questions;
    watch.stop();
    for (int i = 0; i < 20; ++i) {
      QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
      QApplication::sendEvent(box, &repeat);
    }
    held.keptOpenByRepeats = box->isVisible();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
    QTest::keyClick(box, Qt::Key_Escape);
    held.answeredByFreshPress = !box->isVisible();
    if (box->isVisible()) box->close();
  });
  watch.start(5);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window, &press);  // Escape goes down and stays down
  return held;
}

}  // namespace kbx::test
