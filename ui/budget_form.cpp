/*
 * Builds the modal budget dialog and keeps it showing the chosen period. The constructor lays out
 * three period labels, a green panel of caption and value labels taken from kBudgetReportRows, and
 * the Ok and Statistics labels. All five clickable labels send their mouse releases through
 * eventFilter, which accepts the dialog, opens StatisticsForm over it, or calls ShowPeriod.
 * ShowPeriod recolours the period labels and refills every value label from BudgetValues on
 * state_.Budget. The constructor calls it last, once the labels exist.
 */
#include "ui/budget_form.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include "market/budget_report.h"
#include "ui/form_style.h"
#include "ui/statistics_form.h"
#include "ui/twips.h"

namespace kbx::ui {

namespace {

// Cyan marks the period on show, pink marks every other clickable label, and green fills the rows
// panel.
const QColor kChosen(192, 255, 255);
const QColor kNotChosen(255, 192, 192);
const QColor kRowGreen(192, 255, 192);

// The auto-filled background is what makes the palette's Window colour appear behind a label or
// frame; the text is forced to black over it.
void Paint(QWidget* widget, const QColor& background) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, Qt::black);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// A framed, centred label that looks like a button. Clicks reach it only after the caller installs
// the dialog as its event filter.
QLabel* ClickableLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::Box);
  label->setMinimumHeight(Twips(375));
  label->setCursor(GameCursor());
  Paint(label, kNotChosen);
  return label;
}

QFrame* Line(QWidget* parent, QFrame::Shape shape) {
  auto* line = new QFrame(parent);
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Plain);
  line->setLineWidth(1);
  QPalette palette = line->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  line->setPalette(palette);
  return line;
}

}  // namespace

BudgetForm::BudgetForm(GameState& state, Frontend& frontend, QWidget* parent)
    : QDialog(parent), state_(state), frontend_(frontend) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  setWindowTitle("Budget");
  Paint(this, QColor(255, 0, 0));
  resize(Twips(5880), Twips(4050));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Twips(120), Twips(120), Twips(120), Twips(120));
  layout->setSpacing(Twips(120));

  auto* periods = new QHBoxLayout;
  periods->setSpacing(0);
  periodLabels_[0] = ClickableLabel(this, "Label1", "This Week");
  periodLabels_[1] = ClickableLabel(this, "Label2", "This Month");
  periodLabels_[2] = ClickableLabel(this, "Label3", "This Year");
  for (QLabel* label : periodLabels_) {
    periods->addWidget(label);
    label->installEventFilter(this);
  }
  layout->addLayout(periods);

  // Captions and values on one green panel: a line between the two columns, one under the
  // revenue block and one above the total profit.
  auto* panel = new QFrame(this);
  panel->setObjectName("Rows");
  panel->setFrameShape(QFrame::Box);
  Paint(panel, kRowGreen);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(1, 1, 1, 1);
  grid->setSpacing(0);
  // Column 0 holds the captions, column 1 the vertical divider and column 2 the values. The
  // stretch factors split spare width between captions and values as 1695 to 3735.
  grid->setColumnStretch(0, 1695);
  grid->setColumnStretch(2, 3735);
  int gridRow = 0;
  for (size_t i = 0; i < kBudgetReportRows.size(); ++i) {
    // Before report rows 3 and 7 a horizontal line takes a grid row of its own, so eight report
    // rows fill ten grid rows. For that reason valueLabels_ is indexed by i, not gridRow.
    if (i == 3 || i == 7) {
      QFrame* line = Line(panel, QFrame::HLine);
      line->setObjectName(i == 3 ? "LineRevenue" : "LineProfit");
      grid->addWidget(line, gridRow++, 0, 1, 3);
    }
    const BudgetReportRow& row = kBudgetReportRows[i];
    auto* caption = new QLabel(Q(row.caption), panel);
    caption->setObjectName("Caption" + Q(row.label));
    caption->setIndent(Twips(60));
    auto* value = new QLabel(panel);
    value->setObjectName(Q(row.label));
    value->setIndent(Twips(60));
    grid->addWidget(caption, gridRow, 0);
    grid->addWidget(value, gridRow, 2);
    grid->setRowMinimumHeight(gridRow, Twips(285));
    valueLabels_[i] = value;
    ++gridRow;
  }
  QFrame* divider = Line(panel, QFrame::VLine);
  divider->setObjectName("LineColumns");
  // Added after the loop so that it can span every grid row, the lines included.
  grid->addWidget(divider, 0, 1, gridRow, 1);
  layout->addWidget(panel, 1);

  okLabel_ = ClickableLabel(this, "Label11", "Ok");
  okLabel_->installEventFilter(this);
  layout->addWidget(okLabel_);

  // The way to the statistics window: one more line under "Ok", the window grown by its height,
  // so every other control keeps its place and size.
  statisticsLabel_ = ClickableLabel(this, "lblStatistics", "Statistics (G)");
  statisticsLabel_->installEventFilter(this);
  layout->addWidget(statisticsLabel_);
  resize(Twips(5880), Twips(4050) + statisticsLabel_->minimumHeight() + layout->spacing());

  ShowPeriod(BudgetPeriod::Week);
}

bool BudgetForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* label = qobject_cast<QLabel*>(watched);
    // Acting on release, and only while the pointer is still inside the label, lets the player
    // cancel a click by moving off before letting go.
    if (label != nullptr && mouse->button() == Qt::LeftButton &&
        label->rect().contains(mouse->position().toPoint())) {
      if (label == okLabel_) {
        accept();
        return true;
      }
      if (label == statisticsLabel_) {
        // The statistics window runs modally over this one, and the filter returns only after it
        // closes.
        StatisticsForm form(state_, frontend_, this);
        form.exec();
        return true;
      }
      // The label's index is cast to BudgetPeriod, so the label order (week, month, year) must
      // match that enum's values 0 to 2.
      for (int i = 0; i < 3; ++i) {
        if (label == periodLabels_[i]) {
          ShowPeriod(static_cast<BudgetPeriod>(i));
          return true;
        }
      }
    }
  }
  // Other events, and clicks that miss every known label, go on to QDialog's default handling.
  return QDialog::eventFilter(watched, event);
}

void BudgetForm::ShowPeriod(BudgetPeriod period) {
  const int chosen = static_cast<int>(period);
  for (int i = 0; i < 3; ++i) Paint(periodLabels_[i], i == chosen ? kChosen : kNotChosen);
  // BudgetValues gives eight texts, one per report row in order, so valueLabels_ must hold at
  // least eight labels.
  const std::array<std::string, 8> values = BudgetValues(state_.Budget, period);
  for (size_t i = 0; i < values.size(); ++i) valueLabels_[i]->setText(Q(values[i]));
}

}  // namespace kbx::ui
