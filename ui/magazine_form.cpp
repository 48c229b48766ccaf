#include "ui/magazine_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "ui/form_style.h"
#include "ui/twips.h"

namespace kbx::ui {

namespace {

// Client area of the window; the "Close" strip runs along its bottom. It is wide and tall
// enough for a whole review, its verdict at the end included, to show without scrolling.
constexpr int kWidth = 6600;
constexpr int kHeight = 6000;
constexpr int kCloseHeight = 375;
// Above the column, the month's verdicts: room for three lines.
constexpr int kVerdictsHeight = 690;

}  // namespace

MagazineForm::MagazineForm(const QString& title, QWidget* parent) : QDialog(parent) {
  setObjectName("frmMagazines");
  MakeRedDialog(this, kWidth, kVerdictsHeight + kHeight, title + " - Game Reviews");

  verdicts_ = AddLabel(this, "lblVerdicts", QString(), 60, 30, kWidth - 120, kVerdictsHeight - 60);
  verdicts_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  verdicts_->setWordWrap(true);

  text_ = new QPlainTextEdit("(click to close)", this);
  text_->setObjectName("Text1");
  text_->setReadOnly(true);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setGeometry(TwipsRect(0, kVerdictsHeight, kWidth, kHeight - kCloseHeight));
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  text_->setPalette(palette);

  close_ = AddLabel(this, "Label1", "Close", 0, kVerdictsHeight + kHeight - kCloseHeight, kWidth,
                    kCloseHeight);
  close_->setAlignment(Qt::AlignCenter);
  close_->setAutoFillBackground(true);
  palette = close_->palette();
  palette.setColor(QPalette::Window, QColor(255, 192, 192));
  palette.setColor(QPalette::WindowText, Qt::black);
  close_->setPalette(palette);
  close_->setCursor(GameCursor());
  close_->installEventFilter(this);
}

void MagazineForm::SetVerdicts(std::string_view verdicts) {
  verdicts_->setText(Q(verdicts));
  verdicts_->setToolTip(Q(verdicts));
}

void MagazineForm::SetText(std::string_view text) {
  QString shown = Q(text);
  shown.replace("\r\n", "\n");
  shown.replace('\r', '\n');
  text_->setPlainText(shown);
}

bool MagazineForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == close_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && close_->rect().contains(mouse->position().toPoint())) {
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void MagazineForm::keyPressEvent(QKeyEvent* event) {
  // The window has one command, "Close": Enter reaches it as well as Esc.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace kbx::ui
