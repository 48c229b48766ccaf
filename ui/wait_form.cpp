#include "ui/wait_form.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "ui/twips.h"

namespace kbx::ui {

WaitForm::WaitForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("WaitForm");
  // A tool window stays out of the task bar; the box never takes the focus from the game.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(Twips(2880), Twips(720));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
  setPalette(palette);
  setAutoFillBackground(true);

  label_ = new QLabel("Please wait...", this);
  label_->setObjectName("Label1");
  label_->setAlignment(Qt::AlignCenter);
  label_->setGeometry(rect());
  QFont font = label_->font();
  font.setPointSize(14);
  font.setBold(true);
  label_->setFont(font);
}

void WaitForm::ShowOver(const QWidget* owner) {
  QRect area;
  if (owner != nullptr && owner->isVisible()) {
    area = owner->frameGeometry();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  if (area.isValid())
    move(area.left() + area.width() / 2 - width() / 2,
         area.top() + area.height() / 2 - height() / 2);
  show();
  raise();
  // Paint at once: the long operation that follows keeps the event loop from doing it.
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace kbx::ui
