// The licence-and-disclaimer window shown first at start-up. Both agree buttons accept (the
// middle one also switches the window off for later starts); refusing rejects, and the
// caller then ends the program. Closing the window agrees for this time only.
#pragma once

#include <QDialog>
#include <QString>

#include "core/game_state.h"

class QPainter;
class QTimer;

namespace kbx::ui {

class DisclaimerForm : public QDialog {
  Q_OBJECT

 public:
  explicit DisclaimerForm(GameState& state, QWidget* parent = nullptr);

  // The comment on the button last pressed; empty before any press.
  const QString& Comment() const { return comment_; }

  // The comment for each button as the mouse goes down on it.
  static constexpr const char* kMiddleComment = "Why you don't like it?";
  static constexpr const char* kLeftComment = "And you are right!";
  static constexpr const char* kRightComment = "Don't worry, be happy!";

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Overlay;

  void ShowComment(const char* comment);
  void AgreeForGood();

  GameState& state_;
  QString comment_;
  Overlay* overlay_ = nullptr;
  QTimer* timer_ = nullptr;
};

// Text with a grey shadow two pixels up and to the left, top-left corner at (x, y), in the
// painter's current font, on a transparent background.
void TextShade(QPainter& painter, const QString& text, int x, int y);

}  // namespace kbx::ui
