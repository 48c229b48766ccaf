/*
 * Builds a modal window from a sales forecast worked out once from the game state when the window
 * opens. The table's top row holds the leading rival game when there is one, and the firm's games
 * follow from `firstOwnRow_`. `rows_` maps those table rows back to indexes in `forecast_.own`.
 * `FillOwnRows` rebuilds `rows_` and the rows whenever the order changes, keeping the selected
 * game, and then calls `ShowGame`, which redraws the chart and the test lines for one game. When
 * the firm has no games, only the summary and the Close button show, and no handlers are
 * connected.
 */
#include "ui/forecast_form.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>

#include "core/numbers.h"
#include "ui/form_style.h"
#include "views/forecast_table.h"
#include "views/forecast_text.h"

namespace kbx::ui {

namespace {

// Gives a read-only cell, since the flags leave out `ItemIsEditable`; number cells are
// right-aligned. `setItem` hands the item to the table.
QTableWidgetItem* Cell(const QString& text, bool number) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

// The state is read only here, so the window keeps showing the forecast from its opening even if
// the game moves on.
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

  // The order of the firm's games: by this week's copies unless the player picks another.
  auto* orderLine = new QHBoxLayout;
  auto* orderLabel = new QLabel("Your games by:", this);
  order_ = new QComboBox(this);
  order_->setObjectName("cmbOrder");
  order_->addItems({"copies this week", "name", "release, newest first"});
  orderLine->addWidget(orderLabel);
  orderLine->addWidget(order_);
  orderLine->addStretch(1);
  layout->addLayout(orderLine);

  table_ = new QTableWidget(this);
  table_->setObjectName("tblGames");
  table_->setColumnCount(4);
  table_->setHorizontalHeaderLabels({"Game", "Copies this week", "Copies left", "Whose"});
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The leading rival game stands first, so every game of the firm below is compared with it
  // at a glance.
  firstOwnRow_ = forecast_.leader ? 1 : 0;
  // Example: with a leader and three games of the firm there are four rows, and the firm's games
  // sit in rows 1 to 3.
  table_->setRowCount(firstOwnRow_ + static_cast<int>(forecast_.own.size()));
  if (forecast_.leader) {
    const ForecastGame& g = *forecast_.leader;
    table_->setItem(0, 0, Cell(Q(g.name) + " (the leading rival game)", false));
    table_->setItem(0, 1, Cell(Q(GroupedText(g.copies)), true));
    table_->setItem(0, 2, Cell(Q(GroupedText(g.circulation)), true));
    table_->setItem(0, 3, Cell("rival", false));
    for (int c = 0; c < 4; ++c) table_->item(0, c)->setBackground(QColor(255, 230, 200));
  }
  // The table is fixed at the header plus 11 rows and both frame edges, and more rows scroll.
  // Example: a line spacing of 16 gives rows of 22 px, so 242 px plus the header and frame.
  constexpr int kRowsShown = 11;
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
  // The box has one line for each test plus the score line that `ShowGame` writes, and 12 px of
  // padding. Because its maximum equals its minimum, it never grows.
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
  orderLabel->setVisible(any);
  order_->setVisible(any);
  table_->setVisible(any);
  chart_->setVisible(any);
  lines_->setVisible(any);
  // Returning here means `FillOwnRows` is never called and no handler is connected, so nothing
  // indexes an empty `rows_`.
  if (!any) {
    resize(560, 160);
    return;
  }
  // Maps a table row to its game. The rival row gives `at` = -1 and is ignored, so selecting it
  // leaves the chart on the game shown before.
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    const int at = row - firstOwnRow_;
    if (at >= 0 && at < static_cast<int>(rows_.size()))
      ShowGame(static_cast<int>(rows_[static_cast<size_t>(at)]));
  });
  // Passes no game, so `FillOwnRows` keeps the current selection.
  connect(order_, &QComboBox::currentIndexChanged, this, [this] { FillOwnRows(); });
  // The firm's best seller is selected first.
  FillOwnRows(DefaultForecastGame(forecast_));
}

void ForecastForm::FillOwnRows(std::optional<size_t> select) {
  // Reads the selected game's index in `forecast_.own` before `rows_` is replaced. On the first
  // call `rows_` is still empty, so this is skipped.
  if (!select && !rows_.empty()) {
    // The game selected stays selected in the new order.
    const int at = table_->currentRow() - firstOwnRow_;
    if (at >= 0 && at < static_cast<int>(rows_.size())) select = rows_[static_cast<size_t>(at)];
  }
  static constexpr ForecastOrder kOrders[] = {ForecastOrder::kCopies, ForecastOrder::kName,
                                              ForecastOrder::kRelease};
  // The clamp turns a combo index of -1 (no current item) into the order by copies.
  rows_ = OrderForecastGames(forecast_, kOrders[std::clamp(order_->currentIndex(), 0, 2)]);
  // Blocks `currentCellChanged` while the cells are replaced and the current cell is set, so the
  // handler cannot run on half-built rows. `ShowGame` is called once at the end instead.
  const QSignalBlocker quiet(table_);
  // When `select` is not found, the first game in the new order is selected.
  int selectedRow = firstOwnRow_;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const ForecastGame& g = forecast_.own[rows_[i]];
    const int r = firstOwnRow_ + static_cast<int>(i);
    table_->setItem(r, 0, Cell(Q(g.name), false));
    table_->setItem(r, 1, Cell(Q(GroupedText(g.copies)), true));
    table_->setItem(r, 2, Cell(Q(GroupedText(g.circulation)), true));
    table_->setItem(r, 3, Cell("yours", false));
    if (select && rows_[i] == *select) selectedRow = r;
  }
  // Example: with a leader, `select` = 2 and the new order `rows_` = {2, 0, 1}, `selectedRow` is
  // 1.
  table_->setCurrentCell(selectedRow, 0);
  table_->scrollToItem(table_->item(selectedRow, 0));
  if (!rows_.empty())
    ShowGame(static_cast<int>(rows_[static_cast<size_t>(selectedRow - firstOwnRow_)]));
}

// Ignores an index outside the firm's games, because this method is public.
void ForecastForm::ShowGame(int index) {
  if (index < 0 || index >= static_cast<int>(forecast_.own.size())) return;
  const ForecastGame& game = forecast_.own[static_cast<size_t>(index)];
  const ForecastGame* leader = forecast_.leader ? &*forecast_.leader : nullptr;

  // A new chart is built on every call rather than updated in place.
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
    // Shares are scaled to percent for the 0 to 100 axis. Example: 0.42 shows as 42, labelled
    // "42%".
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
  // `setChart` gives up ownership of the previous chart, so the old chart is deleted here. The
  // check keeps the chart just set from being deleted.
  QChart* old = chart_->chart();
  chart_->setChart(chart);
  if (old != nullptr && old != chart) delete old;

  // These lines run from the first test to the last, the reverse of the chart's list.
  QString text;
  for (int test = 0; test < kBuyerTestCount; ++test)
    text += Q(ForecastTestLine(game, leader, test)) + "\n";
  text += Q(ForecastScoreText(game, leader));
  lines_->setPlainText(text);
}

}  // namespace kbx::ui
