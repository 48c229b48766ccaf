/*
 * Builds the hiring dialog from three alike columns, one per staff kind. Choosing a row in a
 * column's list fills that column's terms, skill and yield labels from the matching candidate pool
 * in the game state. The column's hire picture sends a HireCommand through the command issuer,
 * which by default is one built on this window's own state and frontend. A successful hire refills
 * every list and recomputes the caption, while a refused one shows the refusal text as a warning.
 */
#include "ui/hire_form.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStringList>

#include "sim/commands.h"
#include "sim/selection.h"
#include "ui/form_style.h"
#include "ui/picture_button.h"
#include "ui/twips.h"
#include "views/hire_yield.h"
#include "views/skill_estimate.h"

namespace kbx::ui {

namespace {

// The row chosen in a single-selection list, -1 when none is.
int SelectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.first());
}

// The close button's own picture: a dark red plate with "Close" on it.
QPixmap ClosePicture(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, QColor(190, 30, 30));
  gradient.setColorAt(1, QColor(110, 0, 0));
  painter.setBrush(gradient);
  painter.setPen(QPen(QColor(255, 220, 120), 2));
  painter.drawRoundedRect(QRectF(pixmap.rect()).adjusted(1, 1, -1, -1), 6, 6);
  QFont font = painter.font();
  font.setBold(true);
  // Text takes three fifths of the picture's height but never less than 10 pixels: a 30-pixel
  // plate gets 18-pixel text, and a 12-pixel one gets 10.
  font.setPixelSize(std::max(10, size.height() * 3 / 5));
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Close"));
  return pixmap;
}

// The window, grown by a row under the close button for the skill each candidate's
// money allows, and by four more for what he would cost and do a week.
constexpr int kDesignHeight = 2625;
constexpr int kSkillRow = 330;
constexpr int kYieldRows = 1020;

}  // namespace

HireForm::HireForm(GameState& state, Frontend& frontend, QWidget* parent)
    : QDialog(parent), state_(state), frontend_(frontend) {
  setObjectName("HireForm");
  // The heights add up in twips to 2625 + 330 + 1020 = 3975, so the skill row starts at 2625 and
  // the yield block at 2955, both below the close button, which ends at 2535.
  MakeRedDialog(this, 8745, kDesignHeight + kSkillRow + kYieldRows, Q(HireCaption(state_)));

  struct Layout {
    StaffKind kind;
    const char* title;
    const char* titleName;
    int left;  // of the column's title label
    int titleWidth;
    const char* termsName;
    int termsWidth;
    const char* pictureName;
    const char* tooltip;
    const char* listName;
  } layouts[3] = {
      {StaffKind::kProgrammer, "Programmers:", "Label1", 120, 1095, "lblPrgPay", 1215, "Image1",
       "Hire this programmer", "List1"},
      {StaffKind::kDesigner, "Designers:", "Label2", 3000, 1095, "lblDesPay", 1215, "Image2",
       "Hire this designer", "List2"},
      {StaffKind::kTester, "Testers:", "Label3", 5880, 975, "lblQAPay", 1335, "Image3",
       "Hire this tester", "List3"},
  };

  for (int i = 0; i < 3; ++i) {
    const Layout& l = layouts[i];
    Column& column = columns_[i];
    column.kind = l.kind;
    QLabel* title = AddLabel(this, l.titleName, QString(), l.left, 120, l.titleWidth, 255);
    title->setText(l.title);
    // Each column is laid out from its title's left edge with 105-twip gaps: for programmers the
    // terms start at 120 + 1095 + 105 = 1320 and the picture at 1320 + 1215 + 105 = 2640, ending
    // at 2895, before the designers' column at 3000.
    const int termsLeft = l.left + l.titleWidth + 105;
    column.terms = AddValueLabel(this, l.termsName, termsLeft, 120, l.termsWidth, 255);
    column.hire = new PictureButton(this, l.pictureName, QStringLiteral("Hire"),
                                    termsLeft + l.termsWidth + 105, 120, 255, 255);
    column.hire->setToolTip(l.tooltip);
    column.hire->LoadPicture(state_, "BHireOk");

    column.list = new QListWidget(this);
    column.list->setObjectName(l.listName);
    column.list->setGeometry(TwipsRect(l.left, 480, 2775, 1425));
    column.list->setSelectionMode(QAbstractItemView::SingleSelection);
    column.list->viewport()->setCursor(GameCursor());
    column.skill = AddLabel(this, QString("lblSkill%1").arg(i + 1).toLatin1().constData(),
                            QString(), l.left, kDesignHeight, 2775, 255);
    column.skill->setToolTip(
        "A fee and a wage are each the skill times the difficulty's factor times a chance "
        "between half and one and a half: together they allow this range.");
    column.yield = AddLabel(this, QString("lblYield%1").arg(i + 1).toLatin1().constData(),
                            QString(), l.left, kDesignHeight + kSkillRow, 2775, kYieldRows - 60);
    column.yield->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column.yield->setWordWrap(true);
    column.yield->setToolTip(
        "The weekly cost is his wage and the running cost of one more person. A programmer or "
        "designer adds his skill in points a week on average; a programmer makes bugs with "
        "chance (100 - skill)%, a tester removes them with chance skill%, each as many as the "
        "difficulty sets. Per dollar: that week's work divided by the weekly cost.");

    // Selecting a row only shows that candidate's figures; nothing is hired until the picture is
    // clicked, and the click reads the list's selection again at that moment.
    connect(column.list, &QListWidget::itemSelectionChanged, this,
            [this, i] { ShowTerms(columns_[i]); });
    connect(column.hire, &PictureButton::clicked, this, [this, i] { Hire(columns_[i]); });
  }

  close_ = new QPushButton(this);
  close_->setObjectName("Command4");
  close_->setGeometry(TwipsRect(120, 2040, 8535, 495));
  // The icon is painted at the button's size less 8 pixels each way, so it depends on the geometry
  // set above and must come after it.
  close_->setIcon(ClosePicture(close_->size() - QSize(8, 8)));
  close_->setIconSize(close_->size() - QSize(8, 8));
  close_->setToolTip(QStringLiteral("Close"));
  close_->setCursor(GameCursor());
  close_->setDefault(true);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);

  FillLists();
}

// Rebuilds all three lists from the pools in the game state and blanks every skill and yield
// label; the terms labels keep their text.
void HireForm::FillLists() {
  for (Column& column : columns_) {
    column.list->clear();
    column.skill->clear();
    column.yield->clear();
    FillList(column.list, CandidateRows(state_, column.kind));
  }
}

void HireForm::ShowTerms(const Column& column) {
  const int row = SelectedRow(column.list);
  // When nothing is chosen (-1), or the row is past the candidate count, the labels stay as they
  // were.
  if (row < 0 || row >= kCandidateCount) return;
  // Pools are counted from 1, so list row 0 is candidate 1.
  const Candidate& candidate = CandidatePool(state_, column.kind)[row + 1];
  SetWholeNumberText(column.terms, Q(HireTerms(candidate)));
  column.skill->setText(
      Q(SkillRangeText(CandidateSkills(state_.tuning, SelectionModeOf(column.kind), candidate))));
  const int kind = SelectionModeOf(column.kind);
  QStringList lines;
  for (const std::string& line :
       HireYieldLines(YieldOfCandidate(state_.tuning, kind, candidate), kind))
    lines << Q(line);
  column.yield->setText(lines.join('\n'));
}

void HireForm::Hire(const Column& column) {
  // The selected row is shifted to the pool's 1-based number, so with nothing chosen the command
  // receives 0; the issuer, not this window, decides the outcome.
  const HireResult result =
      commands_->Issue(HireCommand{column.kind, SelectedRow(column.list) + 1}).hire;
  if (result == HireResult::kHired) {
    // A hire changes the pools, so the lists are rebuilt and the caption is recomputed from the
    // state.
    FillLists();
    setWindowTitle(Q(HireCaption(state_)));
    return;
  }
  const std::string_view refusal = HireRefusalText(result);
  // A result whose refusal text is empty shows no message box.
  if (!refusal.empty()) frontend_.Message(refusal, kHireErrorTitle, Icon::kWarning);
}

}  // namespace kbx::ui
