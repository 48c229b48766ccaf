#include "ui/statistics_form.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/names.h"
#include "ui/forecast_form.h"
#include "ui/form_style.h"

namespace kbx::ui {

namespace {

// Puts `chart` into `view`. The view hands its previous chart back rather than deleting it
// (the one it makes for itself included), so it is deleted here.
void ReplaceChart(QChartView* view, QChart* chart) {
  QChart* old = view->chart();
  view->setChart(chart);
  if (old != nullptr && old != chart) delete old;
}

// The time axis: whole years.
QValueAxis* YearAxis(double first, double last) {
  auto* axis = new QValueAxis;
  axis->setTitleText("year");
  axis->setLabelFormat("%.0f");
  // Ticks on whole years, at most ten steps: the range ends on a step.
  const int from = static_cast<int>(std::floor(first));
  const int years = std::max(1, static_cast<int>(std::ceil(last)) - from);
  const int step = (years + 9) / 10;
  const int steps = (years + step - 1) / step;
  axis->setRange(from, from + steps * step);
  axis->setTickCount(steps + 1);
  return axis;
}

QValueAxis* AmountAxis(const QString& title) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setLabelFormat("%.0f");
  return axis;
}

QChart* NewChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setAnimationOptions(QChart::NoAnimation);
  return chart;
}

// The range of the y values of `points`, with room above and 0 always inside.
void FitAxis(QValueAxis* axis, const std::vector<ChartPoint>& points) {
  double low = 0, high = 1;
  for (const ChartPoint& p : points) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  axis->setRange(low, high + (high - low) * 0.05);
  axis->applyNiceNumbers();
}

QString Amount(double value, bool money) {
  return QString::number(static_cast<long long>(std::llround(value))) + (money ? "$" : "");
}

QString MonthLabel(const CurDate& month) {
  return Q(MonthName(month.Month)).left(3) + " " + QString::number(month.Year);
}

}  // namespace

StatisticsForm::StatisticsForm(GameState& state, Frontend& frontend, QWidget* parent)
    : QDialog(parent), state_(state), frontend_(frontend), stats_(BuildStatistics(state)) {
  setObjectName("StatisticsForm");
  MakeRedWindow(this, 900, 600, "Statistics");

  auto* layout = new QVBoxLayout(this);
  note_ = new QLabel(this);
  note_->setObjectName("lblNote");
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);
  QString note = Q(stats_.unknownNote);
  if (stats_.cash.empty()) {
    if (!note.isEmpty()) note += " ";
    note += "No week has been played yet: the charts fill in from the first week on.";
  }
  note_->setText(note);
  note_->setVisible(!note.isEmpty());
  layout->addWidget(note_);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("Tabs");
  for (int tab = 0; tab < kTabCount; ++tab) {
    views_[tab] = new QChartView(this);
    views_[tab]->setRenderHint(QPainter::Antialiasing);
  }
  tabs_->addTab(views_[kCashTab], "Cash");
  auto* months = new QWidget(this);
  auto* monthsLayout = new QVBoxLayout(months);
  monthsLayout->setContentsMargins(0, 0, 0, 0);
  auto* yearRow = new QHBoxLayout;
  yearRow->addWidget(new QLabel("Year:", months));
  year_ = new QComboBox(months);
  year_->setObjectName("cboYear");
  yearRow->addWidget(year_);
  yearRow->addStretch(1);
  monthsLayout->addLayout(yearRow);
  monthsLayout->addWidget(views_[kMonthsTab], 1);
  tabs_->addTab(months, "Income and expenses");
  tabs_->addTab(views_[kGamesTab], "Sales of your games");
  tabs_->addTab(views_[kMarketTab], "Market");
  layout->addWidget(tabs_, 1);

  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("Save as PNG...", this);
  save->setObjectName("cmdSavePng");
  auto* forecast = new QPushButton("Sales forecast (F)", this);
  forecast->setObjectName("cmdForecast");
  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");
  close->setDefault(true);
  buttons->addWidget(save);
  buttons->addWidget(forecast);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, &StatisticsForm::SaveCurrentChart);
  connect(forecast, &QPushButton::clicked, this, &StatisticsForm::OpenForecast);
  auto* forecastKey = new QShortcut(QKeySequence(Qt::Key_F), this);
  connect(forecastKey, &QShortcut::activated, this, &StatisticsForm::OpenForecast);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  BuildCashChart();
  BuildGamesChart();
  BuildMarketChart();
  for (size_t i = 0; i < stats_.months.size(); ++i) {
    const int year = stats_.months[i].month.Year;
    if (year_->findData(year) < 0) year_->addItem(QString::number(year), year);
  }
  connect(year_, &QComboBox::currentIndexChanged, this,
          [this](int index) { ShowYear(year_->itemData(index).toInt()); });
  if (year_->count() > 0) {
    year_->setCurrentIndex(year_->count() - 1);
    ShowYear(year_->itemData(year_->count() - 1).toInt());
  } else {
    ReplaceChart(views_[kMonthsTab], NewChart("Income and expenses per month"));
  }
}

QXYSeries* StatisticsForm::AddLine(int tab, const QString& name,
                                   const std::vector<ChartPoint>& points, bool money) {
  auto* series = new QLineSeries;
  series->setName(name);
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (const ChartPoint& p : points) list.append(QPointF(p.x, p.y));
  series->replace(list);
  lines_.push_back({series, &points, name, money});
  connect(series, &QXYSeries::hovered, this, [this, series](const QPointF& point, bool over) {
    if (over)
      QToolTip::showText(QCursor::pos(), HoverText(series, point.x()));
    else
      QToolTip::hideText();
  });
  views_[tab]->chart()->addSeries(series);
  return series;
}

QString StatisticsForm::HoverText(const QXYSeries* series, double x) const {
  for (const LineData& line : lines_) {
    if (line.series != series || line.points->empty()) continue;
    const std::vector<ChartPoint>& points = *line.points;
    auto it = std::lower_bound(points.begin(), points.end(), x,
                               [](const ChartPoint& p, double value) { return p.x < value; });
    if (it == points.end()) --it;
    if (it != points.begin() && std::abs(std::prev(it)->x - x) < std::abs(it->x - x)) --it;
    return line.name + ", " + Q(DateText(ChartDate(it->x))) + ": " + Amount(it->y, line.money);
  }
  return QString();
}

void StatisticsForm::BuildCashChart() {
  QChart* chart = NewChart("Cash and weekly running costs");
  ReplaceChart(views_[kCashTab], chart);
  if (stats_.cash.empty()) return;
  QValueAxis* time = YearAxis(stats_.cash.front().x, stats_.cash.back().x);
  QValueAxis* cash = AmountAxis("cash ($)");
  QValueAxis* costs = AmountAxis("running costs a week ($)");
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(cash, Qt::AlignLeft);
  chart->addAxis(costs, Qt::AlignRight);
  FitAxis(cash, stats_.cash);
  FitAxis(costs, stats_.runningCosts);

  QXYSeries* cashLine = AddLine(kCashTab, "Cash", stats_.cash, true);
  cashLine->setPen(QPen(QColor(20, 110, 200), 2));
  cashLine->attachAxis(time);
  cashLine->attachAxis(cash);
  QXYSeries* costLine = AddLine(kCashTab, "Running costs", stats_.runningCosts, true);
  costLine->setPen(QPen(QColor(210, 60, 40), 1.5));
  costLine->attachAxis(time);
  costLine->attachAxis(costs);

  if (stats_.hallOfFame) {
    auto* mark = new QLineSeries;
    mark->setName("Hall of Fame " + QString::number(stats_.hallOfFameYear));
    mark->append(*stats_.hallOfFame, cash->min());
    mark->append(*stats_.hallOfFame, cash->max());
    QPen pen(QColor(200, 150, 0), 2, Qt::DashLine);
    mark->setPen(pen);
    chart->addSeries(mark);
    mark->attachAxis(time);
    mark->attachAxis(cash);
  }
}

void StatisticsForm::ShowYear(int year) {
  QChart* chart = NewChart("Income and expenses per month, " + QString::number(year));
  struct Row {
    const char* name;
    int32_t MonthMoney::*value;
    QColor color;
  };
  const Row rows[] = {
      {"Sales", &MonthMoney::sales, QColor(40, 160, 60)},
      {"Advances", &MonthMoney::advances, QColor(60, 150, 200)},
      {"Wages", &MonthMoney::wages, QColor(230, 140, 30)},
      {"Running costs", &MonthMoney::runningCosts, QColor(210, 60, 40)},
      {"Project money", &MonthMoney::projectMoney, QColor(140, 70, 170)},
  };
  auto* series = new QBarSeries;
  QStringList categories;
  std::vector<const MonthMoney*> shown;
  for (const MonthMoney& m : stats_.months)
    if (m.month.Year == year) {
      shown.push_back(&m);
      categories << MonthLabel(m.month);
    }
  double low = 0, high = 1;
  for (const Row& row : rows) {
    auto* set = new QBarSet(row.name);
    set->setColor(row.color);
    set->setBorderColor(row.color.darker(130));
    for (const MonthMoney* m : shown) {
      const double value = m->*row.value;
      set->append(value);
      low = std::min(low, value);
      high = std::max(high, value);
    }
    const QString name = row.name;
    connect(set, &QBarSet::hovered, this, [set, name, shown](bool over, int index) {
      if (over && index >= 0 && index < static_cast<int>(shown.size()))
        QToolTip::showText(QCursor::pos(), name + ", " + MonthLabel(shown[index]->month) + ": " +
                                               Amount(set->at(index), true));
      else
        QToolTip::hideText();
    });
    series->append(set);
  }
  chart->addSeries(series);
  auto* months = new QBarCategoryAxis;
  months->append(categories);
  chart->addAxis(months, Qt::AlignBottom);
  series->attachAxis(months);
  QValueAxis* money = AmountAxis("$ (income above 0, spending below)");
  money->setRange(low, high + (high - low) * 0.05);
  money->applyNiceNumbers();
  chart->addAxis(money, Qt::AlignLeft);
  series->attachAxis(money);

  ReplaceChart(views_[kMonthsTab], chart);
}

void StatisticsForm::BuildGamesChart() {
  QChart* chart = NewChart("Weekly sales of your games");
  ReplaceChart(views_[kGamesTab], chart);
  if (stats_.cash.empty()) return;
  QValueAxis* time = YearAxis(stats_.cash.front().x, stats_.cash.back().x);
  QValueAxis* copies = AmountAxis("copies sold a week");
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(copies, Qt::AlignLeft);
  double high = 1;
  for (const GameSalesLine& line : stats_.games) {
    QXYSeries* series = AddLine(kGamesTab, Q(line.name), line.points, false);
    series->attachAxis(time);
    series->attachAxis(copies);
    for (const ChartPoint& p : line.points) high = std::max(high, p.y);
  }
  copies->setRange(0, high * 1.05);
  copies->applyNiceNumbers();
  // A legend of more than a dozen names would crowd out the chart; the hover names the game.
  chart->legend()->setVisible(stats_.games.size() <= 12);
}

void StatisticsForm::BuildMarketChart() {
  QChart* chart = NewChart("Games on the market and in stock");
  ReplaceChart(views_[kMarketTab], chart);
  if (stats_.cash.empty()) return;
  QValueAxis* time = YearAxis(stats_.cash.front().x, stats_.cash.back().x);
  QValueAxis* games = AmountAxis("games");
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(games, Qt::AlignLeft);
  FitAxis(games, stats_.gamesOnMarket);
  QXYSeries* market = AddLine(kMarketTab, "On the market", stats_.gamesOnMarket, false);
  market->attachAxis(time);
  market->attachAxis(games);
  QXYSeries* stock = AddLine(kMarketTab, "In stock", stats_.gamesInStock, false);
  stock->attachAxis(time);
  stock->attachAxis(games);
}

bool StatisticsForm::SaveChart(int tab, const QString& path) const {
  return views_[tab]->grab().save(path, "PNG");
}

void StatisticsForm::SaveCurrentChart() {
  const int tab = tabs_->currentIndex();
  const QString path = QFileDialog::getSaveFileName(
      this, "Save chart as PNG", tabs_->tabText(tab) + ".png", "PNG pictures (*.png)");
  if (path.isEmpty()) return;
  if (!SaveChart(tab, path))
    frontend_.Message("The chart could not be saved as " + path.toStdString() + ".", "Error!",
                      Icon::kWarning);
}

void StatisticsForm::OpenForecast() {
  ForecastForm form(state_, this);
  form.exec();
}

}  // namespace kbx::ui
