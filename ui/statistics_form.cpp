#include "ui/statistics_form.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxLayout>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

#include "core/calendar.h"
#include "core/numbers.h"
#include "files/file_replace.h"
#include "ui/command_keys.h"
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

// An amount axis labels its steps itself, with thousands separators ("100,000,000").
QCategoryAxis* AmountAxis(const QString& title) {
  auto* axis = new QCategoryAxis;
  axis->setTitleText(title);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  return axis;
}

// Sets the range of an amount axis to take in `low` to `high`, ending on labelled steps.
void LabelAmounts(QCategoryAxis* axis, double low, double high) {
  const std::vector<double> ticks = AmountTicks(low, high);
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1;
  axis->setStartValue(ticks.front() - step);
  for (const double tick : ticks)
    axis->append(Q(GroupedText(static_cast<int64_t>(std::llround(tick)))), tick);
  axis->setRange(ticks.front(), ticks.back());
}

QChart* NewChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setAnimationOptions(QChart::NoAnimation);
  return chart;
}

// The range of the y values of `points`, with room above and 0 always inside.
void FitAxis(QCategoryAxis* axis, const std::vector<ChartPoint>& points) {
  double low = 0, high = 1;
  for (const ChartPoint& p : points) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  LabelAmounts(axis, low, high + (high - low) * 0.05);
}

QString Amount(double value, bool money) {
  return QString::number(static_cast<long long>(std::llround(value))) + (money ? "$" : "");
}

QString MonthLabel(const CurDate& month) {
  return Q(MonthName(month.Month)).left(3) + " " + QString::number(month.Year);
}

// A line drawn before others is drawn wider, so where later lines run over it (two counts
// that are equal, or a game's weeks without sales) it still shows on both sides of them.
qreal LineWidth(int drawnBefore, int lines) {
  const int later = std::max(0, lines - 1 - drawnBefore);
  return lines <= 2 ? 2.0 + 3.0 * later : std::min(1.5 + 1.0 * later, 4.5);
}

// How near (in pixels) the mouse must come to a point for its value to show.
constexpr qreal kHoverReach = 12;

}  // namespace

std::vector<QColor> LineColours(int count) {
  std::vector<QColor> colours;
  if (count <= 0) return colours;
  colours.reserve(static_cast<size_t>(count));
  // Hues spread evenly round the circle, taken in an order that puts lines drawn one after
  // the other (games released one after the other) far apart. Beyond 360 lines the hues
  // repeat in a darker shade.
  const int hues = std::min(count, 360);
  int step = std::max(1, static_cast<int>(std::lround(hues * 0.382)));
  while (std::gcd(step, hues) != 1) ++step;
  for (int i = 0; i < count; ++i) {
    const int hue = static_cast<int>((static_cast<long long>(i % hues) * step % hues) * 360 / hues);
    const int value = 210 - 60 * ((i / hues) % 3);
    colours.push_back(QColor::fromHsv(hue, 230, value));
  }
  return colours;
}
StatisticsForm::StatisticsForm(GameState& state, Frontend& frontend, QWidget* parent)
    : QDialog(parent),
      state_(state),
      frontend_(frontend),
      stats_(BuildStatistics(state)),
      salesLines_(SalesChartOf(stats_)) {
  setObjectName("StatisticsForm");
  MakeRedWindow(this, 900, 660, "Statistics");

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
  for (int tab = 0; tab < kTabCount; ++tab) views_[tab] = new QChartView(this);
  costs_ = new QChartView(this);
  for (QChartView* view : {views_[0], views_[1], views_[2], views_[3], costs_}) {
    view->setRenderHint(QPainter::Antialiasing);
    WatchMouse(view);
  }
  // The cash and the costs differ a hundredfold: each has a plot and a scale of its own.
  cashPage_ = new QWidget(this);
  auto* cashLayout = new QVBoxLayout(cashPage_);
  cashLayout->setContentsMargins(0, 0, 0, 0);
  cashLayout->setSpacing(0);
  cashLayout->addWidget(views_[kCashTab], 3);
  cashLayout->addWidget(costs_, 2);
  costs_->setMinimumHeight(200);
  tabs_->addTab(cashPage_, "Cash");
  auto* months = new QWidget(this);
  auto* monthsLayout = new QVBoxLayout(months);
  monthsLayout->setContentsMargins(0, 0, 0, 0);
  auto* yearRow = new QHBoxLayout;
  yearRow->addWidget(new QLabel("Year:", months));
  year_ = new QComboBox(months);
  year_->setObjectName("cboYear");
  year_->installEventFilter(this);  // F opens the forecast here too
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

void StatisticsForm::keyPressEvent(QKeyEvent* event) {
  // F opens the forecast once: the repeats of a held F open nothing (nor do they reopen it
  // once the forecast is closed while F is still down).
  if (const char* command = MainCommandOfKey(*event);
      command != nullptr && std::string_view(command) == "cmdForecast") {
    OpenForecast();
    return;
  }
  if (event->key() == Qt::Key_F && event->isAutoRepeat()) return;
  QDialog::keyPressEvent(event);
}

void StatisticsForm::WatchMouse(QChartView* view) {
  // The charts' own hover signals come only while the window is the active one, which without
  // a window manager it never is; the mouse's moves come always.
  view->viewport()->setMouseTracking(true);
  view->viewport()->installEventFilter(this);
}

bool StatisticsForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == year_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const char* command = MainCommandOfKey(*key);
    if (key->key() == Qt::Key_F ||
        (command != nullptr && std::string_view(command) == "cmdForecast")) {
      keyPressEvent(key);
      return true;
    }
  }
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave) {
    for (QChartView* view : {views_[0], views_[1], views_[2], views_[3], costs_}) {
      if (watched != view->viewport()) continue;
      QString text;
      if (event->type() == QEvent::MouseMove)
        text = HoverTextAt(view, static_cast<QMouseEvent*>(event)->position());
      if (text.isEmpty())
        QToolTip::hideText();
      else
        QToolTip::showText(
            view->viewport()->mapToGlobal(static_cast<QMouseEvent*>(event)->position().toPoint()),
            PlainToolTip(text), view->viewport());
      break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

QXYSeries* StatisticsForm::AddLine(QChartView* view, const QString& name,
                                   const std::vector<ChartPoint>& points, bool money) {
  auto* series = new QLineSeries;
  series->setName(ChartText(name));
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (const ChartPoint& p : points) list.append(QPointF(p.x, p.y));
  series->replace(list);
  lines_.push_back({view, series, &points, name, money});
  view->chart()->addSeries(series);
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

QString StatisticsForm::HoverTextAt(const QChartView* view, QPointF pos) const {
  QChart* chart = view->chart();
  const QPointF scene = view->mapToScene(pos.toPoint());
  const QPointF at = chart->mapFromScene(scene);
  if (!chart->plotArea()
           .adjusted(-kHoverReach, -kHoverReach, kHoverReach, kHoverReach)
           .contains(at))
    return QString();

  // The months: the money of the month under the mouse.
  if (view == views_[kMonthsTab]) {
    auto* bars = qobject_cast<QBarSeries*>(chart->series().value(0));
    if (bars == nullptr || bars->barSets().isEmpty()) return QString();
    const int month = static_cast<int>(std::lround(chart->mapToValue(at, bars).x()));
    if (month < 0 || month >= bars->barSets().first()->count()) return QString();
    std::vector<const MonthMoney*> shown;
    for (const MonthMoney& m : stats_.months)
      if (m.month.Year == shownYear_) shown.push_back(&m);
    if (month >= static_cast<int>(shown.size())) return QString();
    QString text = MonthLabel(shown[static_cast<size_t>(month)]->month);
    for (const QBarSet* set : bars->barSets())
      text += "\n" + set->label() + ": " + Amount(set->at(month), true);
    return text;
  }

  // The lines: the one whose point lies nearest to the mouse.
  const QXYSeries* nearest = nullptr;
  double nearestX = 0;
  qreal best = kHoverReach;
  for (const LineData& line : lines_) {
    if (line.view != view || line.points->empty()) continue;
    const double x = chart->mapToValue(at, const_cast<QXYSeries*>(line.series)).x();
    const std::vector<ChartPoint>& points = *line.points;
    auto it = std::lower_bound(points.begin(), points.end(), x,
                               [](const ChartPoint& p, double value) { return p.x < value; });
    for (auto candidate : {it, it == points.begin() ? it : std::prev(it)}) {
      if (candidate == points.end()) continue;
      const QPointF point = chart->mapToPosition(QPointF(candidate->x, candidate->y),
                                                 const_cast<QXYSeries*>(line.series));
      const qreal distance = std::hypot(point.x() - at.x(), point.y() - at.y());
      if (distance < best) {
        best = distance;
        nearest = line.series;
        nearestX = candidate->x;
      }
    }
  }
  return nearest != nullptr ? HoverText(nearest, nearestX) : QString();
}

void StatisticsForm::BuildCashChart() {
  QChart* chart = NewChart("Cash");
  ReplaceChart(views_[kCashTab], chart);
  QChart* costsChart = NewChart("Costs a week ($)");
  // A lower plot: its names stand beside it, its scales need no titles.
  costsChart->legend()->setAlignment(Qt::AlignRight);
  ReplaceChart(costs_, costsChart);
  if (stats_.cash.empty()) return;
  QValueAxis* time = YearAxis(stats_.cash.front().x, stats_.cash.back().x);
  QCategoryAxis* cash = AmountAxis("cash ($)");
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(cash, Qt::AlignLeft);
  FitAxis(cash, stats_.cash);

  QXYSeries* cashLine = AddLine(views_[kCashTab], "Cash", stats_.cash, true);
  cashLine->setPen(QPen(QColor(20, 110, 200), 2));
  cashLine->attachAxis(time);
  cashLine->attachAxis(cash);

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

  // The costs: all the week's wages and running costs, and the running costs alone (which
  // are all of it in a week without wages, so that line is drawn over the wider one).
  QValueAxis* costTime = YearAxis(stats_.cash.front().x, stats_.cash.back().x);
  costTime->setTitleVisible(false);
  QCategoryAxis* costs = AmountAxis(QString());
  costs->setTitleVisible(false);
  costsChart->addAxis(costTime, Qt::AlignBottom);
  costsChart->addAxis(costs, Qt::AlignLeft);
  FitAxis(costs, stats_.weeklyCosts);
  const struct {
    const char* name;
    const std::vector<ChartPoint>* points;
    QColor colour;
  } lines[] = {
      {"Wages and running costs", &stats_.weeklyCosts, QColor(230, 140, 30)},
      {"Running costs", &stats_.runningCosts, QColor(150, 20, 20)},
  };
  for (int i = 0; i < 2; ++i) {
    QXYSeries* line = AddLine(costs_, lines[i].name, *lines[i].points, true);
    line->setPen(QPen(lines[i].colour, LineWidth(i, 2)));
    line->attachAxis(costTime);
    line->attachAxis(costs);
  }
}

void StatisticsForm::ShowYear(int year) {
  shownYear_ = year;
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
  for (const MonthMoney& m : stats_.months)
    if (m.month.Year == year) categories << MonthLabel(m.month);
  double low = 0, high = 1;
  for (const Row& row : rows) {
    auto* set = new QBarSet(row.name);
    set->setColor(row.color);
    set->setBorderColor(row.color.darker(130));
    for (const MonthMoney& m : stats_.months) {
      if (m.month.Year != year) continue;
      const double value = m.*row.value;
      set->append(value);
      low = std::min(low, value);
      high = std::max(high, value);
    }
    series->append(set);
  }
  chart->addSeries(series);
  auto* months = new QBarCategoryAxis;
  months->append(categories);
  chart->addAxis(months, Qt::AlignBottom);
  series->attachAxis(months);
  QCategoryAxis* money = AmountAxis("$ (spending below 0)");
  LabelAmounts(money, low, high + (high - low) * 0.05);
  chart->addAxis(money, Qt::AlignLeft);
  series->attachAxis(money);
  // The month labels are shown whole: across where a month has room for its label, upright
  // where it has not.
  const QFontMetrics metrics(months->labelsFont());
  int widest = 0;
  for (const QString& label : categories)
    widest = std::max(widest, metrics.horizontalAdvance(label));
  const auto turnLabels = [chart, months, widest, count = categories.size()] {
    if (count == 0) return;
    const bool room = chart->plotArea().width() / static_cast<qreal>(count) > widest + 8;
    const int angle = room ? 0 : -90;
    if (months->labelsAngle() != angle) months->setLabelsAngle(angle);
  };
  connect(chart, &QChart::plotAreaChanged, chart, turnLabels);
  turnLabels();

  ReplaceChart(views_[kMonthsTab], chart);
}

void StatisticsForm::BuildGamesChart() {
  QChart* chart = NewChart("Weekly sales of your games");
  ReplaceChart(views_[kGamesTab], chart);
  if (stats_.cash.empty()) return;
  QValueAxis* time = YearAxis(stats_.cash.front().x, stats_.cash.back().x);
  QCategoryAxis* copies = AmountAxis("copies sold a week");
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(copies, Qt::AlignLeft);
  // A long career's games: its best sellers by name, the rest summed into one line.
  double high = 1;
  const int count = static_cast<int>(salesLines_.named.size());
  const std::vector<QColor> colours = LineColours(count);
  const int lines = count + (salesLines_.others ? 1 : 0);
  if (salesLines_.others) {
    QXYSeries* series =
        AddLine(views_[kGamesTab], Q(salesLines_.others->name), salesLines_.others->points, false);
    // Drawn first and faint, under the named games.
    series->setPen(QPen(QColor(175, 175, 175), 2));
    series->attachAxis(time);
    series->attachAxis(copies);
    for (const ChartPoint& p : salesLines_.others->points) high = std::max(high, p.y);
  }
  for (int i = 0; i < count; ++i) {
    const GameSalesLine& line = salesLines_.named[static_cast<size_t>(i)];
    QXYSeries* series = AddLine(views_[kGamesTab], Q(line.name), line.points, false);
    const int drawnBefore = i + (salesLines_.others ? 1 : 0);
    series->setPen(
        QPen(colours[static_cast<size_t>(i)], LineWidth(drawnBefore, std::min(lines, 4))));
    series->attachAxis(time);
    series->attachAxis(copies);
    for (const ChartPoint& p : line.points) high = std::max(high, p.y);
  }
  LabelAmounts(copies, 0, high * 1.05);
  chart->legend()->setVisible(lines > 0);
}

void StatisticsForm::BuildMarketChart() {
  QChart* chart = NewChart("Games on the market and in stock");
  ReplaceChart(views_[kMarketTab], chart);
  if (stats_.cash.empty()) return;
  QValueAxis* time = YearAxis(stats_.cash.front().x, stats_.cash.back().x);
  QCategoryAxis* games = AmountAxis("games");
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(games, Qt::AlignLeft);
  FitAxis(games, stats_.gamesOnMarket);
  // Every game in stock is on the market: where the two counts are equal the stock's line
  // runs inside the market's wider one.
  QXYSeries* market = AddLine(views_[kMarketTab], "On the market", stats_.gamesOnMarket, false);
  market->setPen(QPen(QColor(60, 150, 200), LineWidth(0, 2)));
  market->attachAxis(time);
  market->attachAxis(games);
  QXYSeries* stock = AddLine(views_[kMarketTab], "In stock", stats_.gamesInStock, false);
  stock->setPen(QPen(QColor(200, 60, 20), LineWidth(1, 2)));
  stock->attachAxis(time);
  stock->attachAxis(games);
}

bool StatisticsForm::SaveChart(int tab, const QString& path, std::string* error) const {
  QWidget* shown = tab == kCashTab ? cashPage_ : views_[tab];
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!shown->grab().save(&buffer, "PNG")) {
    if (error) *error = "the picture could not be made";
    return false;
  }
  return Written(ReplaceFile(std::filesystem::path(QFile::encodeName(path).toStdString()),
                             std::string_view(png.constData(), static_cast<size_t>(png.size())),
                             error));
}

void StatisticsForm::SaveCurrentChart() {
  const int tab = tabs_->currentIndex();
  const QString path = QFileDialog::getSaveFileName(
      this, "Save chart as PNG", tabs_->tabText(tab) + ".png", "PNG pictures (*.png)");
  if (path.isEmpty()) return;
  std::string error;
  if (!SaveChart(tab, path, &error))
    frontend_.Message("The chart could not be saved as " + path.toStdString() + ": " + error + ".",
                      "Error!", Icon::kWarning);
}

void StatisticsForm::OpenForecast() {
  ForecastForm form(state_, this);
  form.exec();
}

}  // namespace kbx::ui
