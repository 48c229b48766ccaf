// The look shared by the game's windows: red dialogs, white value labels, the hand pointer.
#pragma once

#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QString>

namespace kbx::ui {

// Fixed-size modal dialog with a pure red background and no minimise or maximise button.
void MakeRedDialog(QDialog* dialog, int widthTwips, int heightTwips, const QString& caption);

// A plain label on the dialog's background, placed in twips.
QLabel* AddLabel(QWidget* parent, const char* objectName, const QString& text, int left, int top,
                 int width, int height);

// A white value label with a single border, placed in twips; shows the game's pointer.
QLabel* AddValueLabel(QWidget* parent, const char* objectName, int left, int top, int width,
                      int height);

// Shrinks the font of a short text that does not fit its control, so the whole text shows
// whatever font the desktop uses (never below 6 points).
void FitText(QWidget* control, const QString& text);

// Shows `text` in `label`, in the dialog's font or a smaller one that fits the label's width.
void SetFittedText(QLabel* label, const QString& text);

// The custom pointer of clickable pictures and value labels: a pointing hand.
QCursor GameCursor();

// Qt text for a game text.
inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kbx::ui
