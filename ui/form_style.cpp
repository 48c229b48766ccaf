#include "ui/form_style.h"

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

QCursor GameCursor() { return QCursor(Qt::PointingHandCursor); }

}  // namespace kbx::ui
