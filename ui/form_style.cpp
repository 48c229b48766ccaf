#include "ui/form_style.h"

#include <QFontMetrics>

#include "ui/twips.h"

namespace kbx::ui {

void MakeRedDialog(QDialog* dialog, int widthTwips, int heightTwips, const QString& caption) {
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog->setModal(true);
  dialog->setFixedSize(Twips(widthTwips), Twips(heightTwips));
  dialog->setWindowTitle(caption);
  QPalette palette = dialog->palette();
  palette.setColor(QPalette::Window, QColor(255, 0, 0));
  dialog->setPalette(palette);
  dialog->setAutoFillBackground(true);
}

QLabel* AddLabel(QWidget* parent, const char* objectName, const QString& text, int left, int top,
                 int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setGeometry(TwipsRect(left, top, width, height));
  return label;
}

QLabel* AddValueLabel(QWidget* parent, const char* objectName, int left, int top, int width,
                      int height) {
  QLabel* label = AddLabel(parent, objectName, QString(), left, top, width, height);
  label->setFrameShape(QFrame::Box);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setCursor(GameCursor());
  return label;
}

namespace {

void ShrinkToFit(QWidget* control, QFont font, const QString& text, int room) {
  while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > room)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  control->setFont(font);
}

}  // namespace

void FitText(QWidget* control, const QString& text) {
  ShrinkToFit(control, control->font(), text, control->contentsRect().width() - 4);
}

void SetFittedText(QLabel* label, const QString& text) {
  ShrinkToFit(label, label->parentWidget()->font(), text,
              label->contentsRect().width() - 2 * label->margin() - 2);
  label->setText(text);
}

QCursor GameCursor() { return QCursor(Qt::PointingHandCursor); }

}  // namespace kbx::ui
  // Names the player typed ("<b>Hit</b>") show as typed, never as rich text.
  label->setTextFormat(Qt::PlainText);
