// The look shared by the game's windows: red dialogs, white value labels, the hand pointer.
#pragma once

#include <QCursor>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QString>
#include <string>
#include <vector>

class QListWidget;

namespace kbx::ui {

// The one font of the game's forms: the desktop's font, made a little narrower and then
// smaller only as far as the forms' captions need to fit their boxes (never below 7 points).
QFont FormFont();

// Fixed-size modal dialog with a pure red background, black text and the forms' font, and
// no minimise or maximise button.
void MakeRedDialog(QDialog* dialog, int widthTwips, int heightTwips, const QString& caption);

// A modal window of the same red and black that the player may resize and maximise, opened
// at `width` by `height` pixels (the statistics and the forecast).
void MakeRedWindow(QDialog* dialog, int width, int height, const QString& caption);

// A plain label on the dialog's background, placed in twips.
QLabel* AddLabel(QWidget* parent, const char* objectName, const QString& text, int left, int top,
                 int width, int height);

// A white value label with a single border, placed in twips; shows the game's pointer.
QLabel* AddValueLabel(QWidget* parent, const char* objectName, int left, int top, int width,
                      int height);

// A value label on the form's red background with a single border, placed in twips; shows
// the game's pointer.
QLabel* AddRedValueLabel(QWidget* parent, const char* objectName, int left, int top, int width,
                         int height);

// Shows `text` in `label`. A text too long for the label ends in "…" where it is cut, and
// the label's tooltip shows it whole.
void SetFittedText(QLabel* label, const QString& text);

// Shows a number (or a few numbers, "1618+186/wk") in a value label always whole: in the
// forms' font when it fits, else in a smaller one. A number cut short would be a wrong number.
void SetWholeNumberText(QLabel* label, const QString& text);

// A tooltip that shows `text` exactly as written. Qt takes a tooltip that looks like markup
// ("<b>Hit</b>") for rich text, so a name the player typed is escaped first.
QString PlainToolTip(const QString& text);

// Chart titles, legends and axis labels read their text as markup: a name the player typed
// ("<b>Hit</b>") is escaped so that it shows as typed.
QString ChartText(const QString& text);

// The tooltip of the staff's column of last week's work.
inline constexpr const char* kLastWeekTip =
    "What each did in the last week played: points added, bugs made or removed";

// A column of notes beside `list`, one for each of its rows, `width` twips wide and 105 twips
// to its right: as tall as the list, scrolled with it, never selected and never focused, so
// each note stays on its row's line.
QListWidget* AddNoteColumn(QListWidget* list, const char* objectName, int width,
                           const std::vector<std::string>& notes, const QString& toolTip);

// Fills `list` with `rows`. A row too wide for the list gives up the end of its name, never
// its " (Occupied)" mark, and shows whole as its tooltip; the list never scrolls sideways.
// Only a chosen row looks chosen: the keyboard's current row gets a dotted outline.
void FillList(QListWidget* list, const std::vector<std::string>& rows);

// The custom pointer of clickable pictures and value labels: a pointing hand.
QCursor GameCursor();

// Qt text for a game text.
inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kbx::ui
