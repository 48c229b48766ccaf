/*
 * Holds the common look of the game's windows: one form font, red dialogs, labels placed in twips,
 * and the fitting of text into labels and list rows. `FormFont` picks the font by shrinking the
 * desktop font until every caption in `kCaptions` fits its box, and caches the result for as long
 * as the desktop font is unchanged. Text that may have been typed by the player is escaped for
 * tooltips and charts so that it never renders as markup. `FillList` and `AddNoteColumn` work on
 * the same `QListWidget`s: the first elides the rows and installs a delegate that draws the focus
 * outline, and the second keeps a column of notes scrolled in step with the list.
 */
#include "ui/form_style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <algorithm>

#include "ui/twips.h"

namespace kbx::ui {

namespace {

// The forms' tightest captions and the widths (in twips) of their boxes, less the pixels a
// value label's border and margin take.
struct Caption {
  const char* text;
  int width;
  // Only the last entry sets `inset`; every other caption has its full box.
  int inset = 0;
};
// Every caption here must fit for a font to be accepted, so adding a caption can shrink the font
// of every form.
constexpr Caption kCaptions[] = {
    {"Programmers:", 1095},
    {"Designers:", 1095},
    {"Testers:", 975},
    {"Publisher:", 855},
    {"Cur.Project:", 855},
    {"Wages:", 855},
    {"Prg Points:", 855},
    {"Des Points:", 855},
    {"Strategy:", 735},
    {"Action:", 615},
    {"Logic:", 615},
    {"Genre:", 615},
    {"Quality:", 855},
    {"Stage:", 855},
    {"Name:", 855},
    {"Tech Level:", 1095},
    {"Programming progress:", 3495},
    // The hiring window's terms: the widest a hard game's best candidate asks (fee and wage
    // factors 20 and 3, skill 100, chance factor just under 1.5).
    {"2999+449/wk", 1215, 4},
};

// Compares each caption's width in pixels with its box converted from twips, less the inset, and
// fails at the first caption that is too wide.
bool CaptionsFit(const QFont& font) {
  const QFontMetrics metrics(font);
  for (const Caption& caption : kCaptions)
    if (metrics.horizontalAdvance(QString::fromLatin1(caption.text)) >
        Twips(caption.width) - caption.inset)
      return false;
  return true;
}

QFont ChooseFormFont(const QFont& desktop) {
  QFont font = desktop;
  // Qt reports -1 points for a pixel-sized font, so 9 pt gives the loop a size to step down from.
  if (font.pointSizeF() <= 0) font.setPointSizeF(9);  // a font given in pixels
  if (CaptionsFit(font)) return font;
  font.setStretch(QFont::SemiCondensed);
  while (!CaptionsFit(font) && font.pointSizeF() > 7)
    font.setPointSizeF(std::max(7.0, font.pointSizeF() - 0.5));
  return font;
}

}  // namespace

QFont FormFont() {
  // Worked out once for each desktop font.
  static QFont desktop, chosen;
  static bool known = false;
  const QFont now = QApplication::font();
  // Comparing with the desktop font makes a later change of the application font choose again.
  if (!known || now != desktop) {
    desktop = now;
    chosen = ChooseFormFont(now);
    known = true;
  }
  return chosen;
}

namespace {

// Pure red behind black text: black reads on pure red (a contrast of 5.3 to 1); the
// desktop's own text colours may not.
void PaintRed(QWidget* widget) {
  // `setColor` without a group sets the background in every group, but the black text is set only
  // for the active and inactive groups, so disabled text keeps the palette's own colour.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QColor(255, 0, 0));
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
      palette.setColor(group, role, Qt::black);
  widget->setPalette(palette);
  // Without auto-fill, the palette's Window colour would not be painted behind the dialog.
  widget->setAutoFillBackground(true);
}

}  // namespace

// `CustomizeWindowHint` with explicit hints leaves only a title and a close button. Sizes are in
// twips here, unlike `MakeRedWindow`.
void MakeRedDialog(QDialog* dialog, int widthTwips, int heightTwips, const QString& caption) {
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog->setModal(true);
  dialog->setFixedSize(Twips(widthTwips), Twips(heightTwips));
  dialog->setWindowTitle(caption);
  PaintRed(dialog);
  dialog->setFont(FormFont());
}

// Sizes are in pixels and the size is not fixed. The form font is not set here, so the window
// keeps its inherited font.
void MakeRedWindow(QDialog* dialog, int width, int height, const QString& caption) {
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  dialog->setModal(true);
  dialog->setWindowTitle(caption);
  PaintRed(dialog);
  dialog->resize(width, height);
}

QLabel* AddLabel(QWidget* parent, const char* objectName, const QString& text, int left, int top,
                 int width, int height) {
  auto* label = new QLabel(text, parent);
  // Names the player typed ("<b>Hit</b>") show as typed, never as rich text.
  label->setTextFormat(Qt::PlainText);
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

// This label has no auto-fill, so the parent's red shows through.
QLabel* AddRedValueLabel(QWidget* parent, const char* objectName, int left, int top, int width,
                         int height) {
  QLabel* label = AddLabel(parent, objectName, QString(), left, top, width, height);
  label->setFrameShape(QFrame::Box);
  label->setCursor(GameCursor());
  return label;
}

void SetFittedText(QLabel* label, const QString& text) {
  // The room is the contents width less the margins on both sides, the indent and 2 px of slack.
  // `elidedText` returns the text unchanged when it fits, so a tooltip appears only when the text
  // is cut.
  const int room = label->contentsRect().width() - 2 * label->margin() - label->indent() - 2;
  const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, room);
  label->setText(shown);
  label->setToolTip(shown == text ? QString() : PlainToolTip(text));
}

void SetWholeNumberText(QLabel* label, const QString& text) {
  // Starts from the parent's font on every call, so a shorter number shown later gets the full
  // size back.
  QFont font = label->parentWidget() != nullptr ? label->parentWidget()->font() : FormFont();
  const int room = label->contentsRect().width() - 2 * label->margin() - label->indent() - 2;
  // A pixel-sized font reports a non-positive point size and is left as it is. Otherwise the font
  // steps down 0.5 pt at a time and stops at 4 pt whether or not the text fits.
  if (font.pointSizeF() > 0) {
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > 4) {
      font.setStretch(QFont::SemiCondensed);
      font.setPointSizeF(std::max(4.0, font.pointSizeF() - 0.5));
    }
  }
  label->setFont(font);
  label->setText(text);
  // Clears any tooltip that an earlier `SetFittedText` left on the label.
  label->setToolTip(QString());
}

QString PlainToolTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  // The escaped text wrapped in a paragraph is still taken as rich text, so the escaped characters
  // show literally, and `white-space:pre` keeps the spaces and line breaks.
  return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

QString ChartText(const QString& text) { return text.toHtmlEscaped(); }

QListWidget* AddNoteColumn(QListWidget* list, const char* objectName, int width,
                           const std::vector<std::string>& notes, const QString& toolTip) {
  auto* column = new QListWidget(list->parentWidget());
  column->setObjectName(objectName);
  const QRect beside = list->geometry();
  // `QRect::right()` is the last pixel inside the rect, so +1 starts just past the list, and a gap
  // of 105 twips follows.
  column->setGeometry(beside.right() + 1 + Twips(105), beside.top(), Twips(width), beside.height());
  column->setSelectionMode(QAbstractItemView::NoSelection);
  column->setFocusPolicy(Qt::NoFocus);
  column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  column->setTextElideMode(Qt::ElideRight);
  column->setFont(list->font());
  column->setToolTip(toolTip);
  for (const std::string& note : notes) {
    auto* item = new QListWidgetItem(Q(note), column);
    item->setToolTip(PlainToolTip(Q(note)));
  }
  // The notes follow the list's scrolling, and a wheel turned over them scrolls the list.
  QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged,
                   column->verticalScrollBar(), &QScrollBar::setValue);
  QObject::connect(column->verticalScrollBar(), &QScrollBar::valueChanged,
                   list->verticalScrollBar(), &QScrollBar::setValue);
  // A child added after its parent is shown stays hidden until it is shown itself.
  column->show();
  return column;
}

namespace {

// A row looks chosen only when it is: the keyboard's current row that is not chosen gets a
// dotted outline, never the filled look some styles give it, which a player takes for a
// selection.
class ChoiceDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // In the cursor case, focus without selection, the focus flag is removed so that the style draws
  // a plain row, and then a dotted frame is drawn in the text colour. The frame is shrunk by one
  // pixel so it stays inside the row's rect. Rows that are both selected and focused are painted
  // normally.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem plain(option);
    const bool cursor =
        (option.state & QStyle::State_HasFocus) && !(option.state & QStyle::State_Selected);
    if (cursor) plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    if (!cursor) return;
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
};
}  // namespace

void FillList(QListWidget* list, const std::vector<std::string>& rows) {
  // The delegate is installed only once per list and is parented to the list.
  if (dynamic_cast<ChoiceDelegate*>(list->itemDelegate()) == nullptr)
    list->setItemDelegate(new ChoiceDelegate(list));
  static const QString kMark = QStringLiteral(" (Occupied)");
  list->clear();
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setTextElideMode(Qt::ElideRight);
  for (const std::string& row : rows) new QListWidgetItem(Q(row), list);
  if (list->count() == 0) return;
  // The room of a row: the list less its frame, a vertical scroll bar and the row's margins.
  const QFontMetrics metrics(list->font());
  const QStyle* style = list->style();
  const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  int room = list->width() - 2 * list->frameWidth() - margins - 2;
  // If all rows at the first row's height overflow the viewport, a vertical scroll bar will take
  // room. Example: 12 rows of 18 px make 216 px against 200 px, so the bar's width is taken off.
  if (list->count() * list->sizeHintForRow(0) > list->height() - 2 * list->frameWidth())
    room -= style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    const QString text = item->text();
    if (metrics.horizontalAdvance(text) <= room) continue;
    const bool marked = text.endsWith(kMark);
    const QString name = marked ? text.left(text.size() - kMark.size()) : text;
    const QString mark = marked ? kMark : QString();
    // The name is elided to the room left after the mark, and the mark is put back on. Example:
    // "Very long name (Occupied)" becomes "Very lo… (Occupied)".
    item->setText(metrics.elidedText(name, Qt::ElideRight, room - metrics.horizontalAdvance(mark)) +
                  mark);
    item->setToolTip(PlainToolTip(text));
  }
}

QCursor GameCursor() { return QCursor(Qt::PointingHandCursor); }

}  // namespace kbx::ui
