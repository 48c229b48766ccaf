#include "ui/forecast_form.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>

#include "ui/form_style.h"
#include "views/forecast_text.h"

namespace kbx::ui {

namespace {

QTableWidgetItem* Cell(const QString& text, bool number) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

ForecastForm::ForecastForm(const GameState& state, QWidget* parent)
    : QDialog(parent), forecast_(ForecastSales(state)) {
  setObjectName("ForecastForm");
  MakeRedWindow(this, 900, 820, "Sales forecast");

  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  summary_->setObjectName("lblSummary");
  summary_->setTextFormat(Qt::PlainText);
  summary_->setWordWrap(true);
  summary_->setText(Q(ForecastSummary(forecast_)));
  layout->addWidget(summary_);

  table_ = new QTableWidget(this);
  table_->setObjectName("tblGames");
  table_->setColumnCount(3);
  table_->setHorizontalHeaderLabels({"Game", "Copies this week", "Copies left"});
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The leading rival game stands first, so every game of the firm below is compared with it
  // at a glance; eight rows show without scrolling.
  std::vector<const ForecastGame*> rows;
  if (forecast_.leader) rows.push_back(&*forecast_.leader);
  for (const ForecastGame& g : forecast_.own) rows.push_back(&g);
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ForecastGame& g = *rows[static_cast<size_t>(r)];
    const bool leader = forecast_.leader && &g == &*forecast_.leader;
    table_->setItem(r, 0, Cell(Q(g.name) + (leader ? " (the leading rival game)" : ""), false));
    table_->setItem(r, 1, Cell(QString::number(g.copies), true));
    table_->setItem(r, 2, Cell(QString::number(g.circulation), true));
    if (leader)
      for (int c = 0; c < 3; ++c) table_->item(r, c)->setBackground(QColor(255, 230, 200));
  }
  firstOwnRow_ = forecast_.leader ? 1 : 0;
  constexpr int kRowsShown = 8;
  const int rowHeight = table_->fontMetrics().lineSpacing() + 6;
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(rowHeight);
  table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() + kRowsShown * rowHeight +
                         2 * table_->frameWidth());
  layout->addWidget(table_);

  chart_ = new QChartView(this);
  chart_->setObjectName("chtTests");
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumHeight(360);
  layout->addWidget(chart_, 1);
  lines_ = new QPlainTextEdit(this);
  lines_->setObjectName("txtTests");
  lines_->setReadOnly(true);
  lines_->setMinimumHeight(lines_->fontMetrics().lineSpacing() * (kBuyerTestCount + 1) + 12);
  lines_->setMaximumHeight(lines_->minimumHeight());
  layout->addWidget(lines_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");
  close->setDefault(true);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  // Nothing of the firm's to forecast: the window says so, and shows no empty chart.
  const bool any = !forecast_.own.empty();
  table_->setVisible(any);
  chart_->setVisible(any);
  lines_->setVisible(any);
  if (!any) {
    resize(560, 160);
    return;
  }
  connect(table_, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { ShowGame(row - firstOwnRow_); });
  table_->setCurrentCell(firstOwnRow_, 0);
  ShowGame(0);
}

void ForecastForm::ShowGame(int index) {
  if (index < 0 || index >= static_cast<int>(forecast_.own.size())) return;
  const ForecastGame& game = forecast_.own[static_cast<size_t>(index)];
  const ForecastGame* leader = forecast_.leader ? &*forecast_.leader : nullptr;

  auto* chart = new QChart;
  chart->setTitle(ChartText("Share of buyers passed on each test: " + Q(game.name) +
                            (leader != nullptr ? " and the leader" : "")));
  chart->setAnimationOptions(QChart::NoAnimation);
  auto* series = new QHorizontalBarSeries;
  auto* mine = new QBarSet(ChartText(Q(game.name)));
  mine->setColor(QColor(20, 110, 200));
  QBarSet* theirs = nullptr;
  if (leader != nullptr) {
    theirs = new QBarSet(ChartText(Q(leader->name) + " (leader)"));
    theirs->setColor(QColor(230, 140, 30));
  }
  QStringList tests;
  // From the last test to the first, so the first stands at the top.
  for (int test = kBuyerTestCount - 1; test >= 0; --test) {
    tests << Q(BuyerTestName(test)) + (game.counts[test] ? "" : " (counts for nothing)");
    mine->append(game.passes[test] * 100.0);
    if (theirs != nullptr) theirs->append(leader->passes[test] * 100.0);
  }
  series->append(mine);
  if (theirs != nullptr) series->append(theirs);
  chart->addSeries(series);
  auto* axis = new QBarCategoryAxis;
  axis->append(tests);
  chart->addAxis(axis, Qt::AlignLeft);
  series->attachAxis(axis);
  auto* share = new QValueAxis;
  share->setRange(0, 100);
  share->setLabelFormat("%.0f%%");
  share->setTitleText("buyers passed");
  chart->addAxis(share, Qt::AlignBottom);
  series->attachAxis(share);
  chart->legend()->setAlignment(Qt::AlignBottom);
  QChart* old = chart_->chart();
  chart_->setChart(chart);
  if (old != nullptr && old != chart) delete old;

  QString text;
  for (int test = 0; test < kBuyerTestCount; ++test)
    text += Q(ForecastTestLine(game, leader, test)) + "\n";
  text += "average score: " + QString::number(game.score, 'f', 1);
  if (leader != nullptr) text += ", the leader " + QString::number(leader->score, 'f', 1);
  lines_->setPlainText(text);
}

}  // namespace kbx::ui
