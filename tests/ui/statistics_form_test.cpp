// The statistics window on a real played game, and the ways to open it.
#include "ui/statistics_form.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QXYSeries>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "core/calendar.h"
#include "core/numbers.h"
#include "sim/new_game.h"
#include "sim/turn.h"
#include "tests/support/named_pipe.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "tools/autoplay/auto_frontend.h"
#include "tools/autoplay/strategy.h"
#include "ui/budget_form.h"
#include "ui/forecast_form.h"
#include "ui/form_style.h"
#include "ui/held_keys.h"
#include "ui/help_form.h"
#include "ui/main_form.h"
#include "ui/twips.h"
#include "views/forecast_table.h"

namespace kbx {
namespace {

using test::ScriptedFrontend;
using test::TempFolder;

// Remembers the class of the first modal window that opens while it lives, and closes it.
class ModalCloser {
 public:
  ModalCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* window = QApplication::activeModalWidget();
      if (window == nullptr || !window->isVisible()) return;
      timer_.stop();
      className = window->metaObject()->className();
      window->close();
    });
    timer_.start(5);
  }
  QString className;

 private:
  QTimer timer_;
};

// A game of the shipped data played for some years by the steady automatic player.
class StatisticsFormTest : public ::testing::Test {
 protected:
  void Play(int weeks) {
    std::filesystem::copy(KBX_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
    state.session.folder = dir.path();
    state.rng.Seed(17);
    state.session.skillOverride = "<EASY>";
    state.session.writeHallOfFame = false;
    auto strategy = autoplay::MakeStrategy("steady");
    autoplay::AutoFrontend player(state, *strategy);
    InitGame(state, player);
    for (int week = 0; week < weeks; ++week) {
      strategy->PlayWeek(state);
      if (EndOfTurn(state, player) != TurnResult::kContinue) break;
    }
  }

  TempFolder dir;
  GameState state;
  ScriptedFrontend ui;
};

int PointsIn(const QChart* chart) {
  int points = 0;
  for (QAbstractSeries* series : chart->series())
    if (auto* line = qobject_cast<QXYSeries*>(series)) points += static_cast<int>(line->count());
  return points;
}

TEST_F(StatisticsFormTest, EveryTabShowsTheHistory) {
  Play(6 * 48);
  ASSERT_GT(state.session.history.weeks.size(), 200u);
  ui::StatisticsForm form(state, ui);
  EXPECT_FALSE(form.findChild<QLabel*>("lblNote")->isVisibleTo(&form));
  for (int tab : {ui::StatisticsForm::kCashTab, ui::StatisticsForm::kGamesTab,
                  ui::StatisticsForm::kMarketTab}) {
    SCOPED_TRACE(tab);
    EXPECT_GT(PointsIn(form.ChartView(tab)->chart()), 100);
  }
  // Cash, and the weekly costs on a plot and a scale of their own, one point a week.
  const QList<QAbstractSeries*> cash =
      form.ChartView(ui::StatisticsForm::kCashTab)->chart()->series();
  ASSERT_GE(cash.size(), 1);
  auto* cashLine = qobject_cast<QXYSeries*>(cash[0]);
  EXPECT_EQ(cashLine->count(), static_cast<qsizetype>(state.session.history.weeks.size()));
  const QList<QAbstractSeries*> costs = form.CostsView()->chart()->series();
  ASSERT_EQ(costs.size(), 2);
  EXPECT_EQ(costs[0]->name(), "Wages and running costs");
  EXPECT_EQ(costs[1]->name(), "Running costs");
  // The mouse on the last week shows that week's cash.
  EXPECT_EQ(form.HoverText(cashLine, cashLine->at(cashLine->count() - 1).x() + 0.001),
            "Cash, " + QString::fromStdString(DateText(state.curDate)) + ": " +
                QString::number(state.CurCash) + "$");

  // The months: this year's shown first; every year of the history can be chosen.
  auto* year = form.findChild<QComboBox*>("cboYear");
  ASSERT_EQ(year->count(), 7);  // 1980 to 1986
  EXPECT_EQ(year->currentText(), QString::number(state.curDate.Year));
  year->setCurrentIndex(0);
  QChart* months = form.ChartView(ui::StatisticsForm::kMonthsTab)->chart();
  auto* bars = qobject_cast<QBarSeries*>(months->series().value(0));
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->barSets().size(), 5);
  EXPECT_EQ(bars->barSets()[0]->count(), 12);
  double wages = 0;
  for (int m = 0; m < 12; ++m) wages += bars->barSets()[2]->at(m);
  EXPECT_LT(wages, 0) << "the steady player pays wages in its first year";

  // No two lines of a chart share a colour, and where two lines run together the one drawn
  // first is wider, so it shows on both sides of the other.
  for (QChartView* view : {form.ChartView(ui::StatisticsForm::kGamesTab),
                           form.ChartView(ui::StatisticsForm::kMarketTab), form.CostsView()}) {
    const QList<QAbstractSeries*> series = view->chart()->series();
    ASSERT_GE(series.size(), 2) << view->chart()->title().toStdString();
    for (qsizetype i = 0; i < series.size(); ++i) {
      const QPen pen = qobject_cast<QXYSeries*>(series[i])->pen();
      for (qsizetype j = i + 1; j < series.size(); ++j) {
        const QPen later = qobject_cast<QXYSeries*>(series[j])->pen();
        EXPECT_NE(pen.color(), later.color()) << i << " " << j;
        if (j == i + 1 && series.size() <= 4) {
          EXPECT_GT(pen.widthF(), later.widthF()) << i;
        }
      }
    }
  }
}

TEST(LineColours, NoTwoAlike) {
  for (int count : {1, 2, 3, 5, 12, 40, 360, 500}) {
    const std::vector<QColor> colours = ui::LineColours(count);
    ASSERT_EQ(colours.size(), static_cast<size_t>(count));
    std::set<QRgb> seen;
    for (const QColor& c : colours) seen.insert(c.rgb());
    EXPECT_EQ(seen.size(), static_cast<size_t>(count)) << count;
  }
}

// The shown text of a chart's label or tooltip: Qt reads both as markup.
QString Shown(const QString& markup) {
  QTextDocument document;
  document.setHtml(markup);
  return document.toPlainText();
}

// What the mouse shows where it rests on `point` of `series` in `view`. The window is not
// the active one (there is no window manager), so only the mouse's moves can show it.
QString TooltipAt(QChartView* view, QXYSeries* series, QPointF point) {
  const QPointF inChart = view->chart()->mapToPosition(point, series);
  const QPoint at = view->mapFromScene(view->chart()->mapToScene(inChart));
  QMouseEvent move(QEvent::MouseMove, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
  return QToolTip::isVisible() ? Shown(QToolTip::text()) : QString();
}

// Names the player typed show as typed in the legend and in the values the mouse shows, and
// the mouse shows them in a window that is not the active one.
TEST_F(StatisticsFormTest, NamesWithMarkupShowAsTypedAndTheMouseShowsValues) {
  Play(3 * 48);
  ASSERT_GE(state.GameCount(), 1);
  int16_t own = 0;
  for (int16_t g = 1; g <= state.GameCount() && own == 0; ++g)
    if (state.Games[g].Developer == 0) own = g;
  ASSERT_NE(own, 0);
  state.Games[own].Name = "<b>Hit</b>";
  ui::StatisticsForm form(state, ui);
  form.resize(1000, 700);
  form.show();
  auto* tabs = form.findChild<QTabWidget*>("Tabs");

  tabs->setCurrentIndex(ui::StatisticsForm::kGamesTab);
  QApplication::processEvents();
  QChartView* games = form.ChartView(ui::StatisticsForm::kGamesTab);
  QXYSeries* hit = nullptr;
  for (QAbstractSeries* series : games->chart()->series())
    if (Shown(series->name()) == "<b>Hit</b>") hit = qobject_cast<QXYSeries*>(series);
  ASSERT_NE(hit, nullptr) << "the legend shows the name as typed";
  const QList<QLegendMarker*> markers = games->chart()->legend()->markers(hit);
  ASSERT_EQ(markers.size(), 1);
  EXPECT_EQ(Shown(markers[0]->label()), "<b>Hit</b>");
  QPointF best = hit->at(0);
  for (const QPointF& p : hit->points())
    if (p.y() > best.y()) best = p;
  const QString shown = TooltipAt(games, hit, best);
  EXPECT_TRUE(shown.startsWith("<b>Hit</b>, ")) << shown.toStdString();
  EXPECT_EQ(shown, form.HoverText(hit, best.x()));

  tabs->setCurrentIndex(ui::StatisticsForm::kCashTab);
  QApplication::processEvents();
  QChartView* cashView = form.ChartView(ui::StatisticsForm::kCashTab);
  auto* cash = qobject_cast<QXYSeries*>(cashView->chart()->series().value(0));
  const QPointF middle = cash->at(cash->count() / 2);
  EXPECT_EQ(TooltipAt(cashView, cash, middle), form.HoverText(cash, middle.x()));
}

// The month labels are shown whole: across in a wide window, upright in a narrow one.
TEST_F(StatisticsFormTest, MonthLabelsAreWhole) {
  Play(2 * 48);
  ui::StatisticsForm form(state, ui);
  form.findChild<QTabWidget*>("Tabs")->setCurrentIndex(ui::StatisticsForm::kMonthsTab);
  form.findChild<QComboBox*>("cboYear")->setCurrentIndex(0);  // a whole year
  form.show();
  const auto angle = [&](int width) {
    form.resize(width, 600);
    QApplication::processEvents();
    QChart* chart = form.ChartView(ui::StatisticsForm::kMonthsTab)->chart();
    auto* months = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    EXPECT_NE(months, nullptr);
    EXPECT_EQ(months->count(), 12);
    EXPECT_TRUE(months->at(6).contains(QRegularExpression("^Jul 19[0-9][0-9]$")));
    return months->labelsAngle();
  };
  EXPECT_EQ(angle(500), -90);
  EXPECT_EQ(angle(1800), 0);
}

TEST_F(StatisticsFormTest, EveryChartIsSavedAsAPicture) {
  Play(60);
  ui::StatisticsForm form(state, ui);
  form.resize(800, 500);
  for (int tab = 0; tab < ui::StatisticsForm::kTabCount; ++tab) {
    SCOPED_TRACE(tab);
    const std::filesystem::path path = dir / ("chart" + std::to_string(tab) + ".png");
    ASSERT_TRUE(form.SaveChart(tab, QString::fromStdString(path.string())));
    EXPECT_FALSE(QImage(QString::fromStdString(path.string())).isNull());
  }
  std::string error;
  EXPECT_FALSE(
      form.SaveChart(0, QString::fromStdString((dir / "no/such/folder.png").string()), &error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  // A named pipe chosen in the file dialog is replaced by the picture, never waited on.
  const std::filesystem::path pipe = dir / "pipe.png";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_TRUE(test::ComesBackWithoutAWriter(
      pipe, [&] { EXPECT_TRUE(form.SaveChart(0, QString::fromStdString(pipe.string()))); }));
  EXPECT_FALSE(QImage(QString::fromStdString(pipe.string())).isNull());
}

TEST_F(StatisticsFormTest, SaysWhenWeeksAreNotKnownOrNoneWasPlayed) {
  Play(0);
  {
    ui::StatisticsForm form(state, ui);
    EXPECT_TRUE(form.findChild<QLabel*>("lblNote")->isVisibleTo(&form));
    EXPECT_TRUE(form.findChild<QLabel*>("lblNote")->text().contains("No week has been played"));
  }
  state.session.history.unknownUntil = state.curDate;
  ui::StatisticsForm form(state, ui);
  EXPECT_TRUE(form.findChild<QLabel*>("lblNote")->text().startsWith(
      "This game was loaded without its history: the weeks up to "
      "1-January-1980 are not known."));
}

TEST_F(StatisticsFormTest, GAndTheBudgetWindowOpenIt) {
  Play(10);
  ui::MainForm main(state, ui);
  main.show();
  {
    ModalCloser closer;
    QTest::keyClick(&main, Qt::Key_G);
    EXPECT_EQ(closer.className, "kbx::ui::StatisticsForm");
  }
  {
    ModalCloser closer;
    QTest::keyClick(&main, Qt::Key_G, Qt::ShiftModifier);
    EXPECT_EQ(closer.className, "kbx::ui::StatisticsForm");
  }

  ui::BudgetForm budget(state, ui);
  budget.show();
  auto* statistics = budget.findChild<QLabel*>("lblStatistics");
  ASSERT_NE(statistics, nullptr);
  // The new line sits under "Ok"; the window's own controls keep their places and sizes.
  auto* ok = budget.findChild<QLabel*>("Label11");
  EXPECT_GT(statistics->y(), ok->y() + ok->height() - 1);
  EXPECT_EQ(ok->width(), statistics->width());
  EXPECT_EQ(ok->text(), "Ok");
  for (const char* name : {"Label1", "Label2", "Label3"})
    EXPECT_LT(budget.findChild<QLabel*>(name)->y(), ui::Twips(600)) << name;
  ModalCloser closer;
  QTest::mouseClick(statistics, Qt::LeftButton);
  EXPECT_EQ(closer.className, "kbx::ui::StatisticsForm");
}

TEST_F(StatisticsFormTest, TheForecastShowsTheFirmsGamesBesideTheLeader) {
  Play(3 * 48);
  ui::ForecastForm form(state);
  const SalesForecast& forecast = form.Forecast();
  ASSERT_FALSE(forecast.own.empty());
  ASSERT_TRUE(forecast.leader);
  auto* table = form.findChild<QTableWidget*>("tblGames");
  ASSERT_EQ(table->rowCount(), static_cast<int>(forecast.own.size()) + 1);
  // The leading rival first, the firm's games below it.
  EXPECT_TRUE(table->item(0, 0)->text().endsWith("(the leading rival game)"));
  // The firm's best seller is selected first, the games below it by their copies.
  ASSERT_TRUE(DefaultForecastGame(forecast));
  const ForecastGame& best = forecast.own[*DefaultForecastGame(forecast)];
  EXPECT_EQ(table->currentRow(), 1);
  EXPECT_EQ(table->item(1, 0)->text(), ui::Q(best.name));
  EXPECT_EQ(table->item(1, 1)->text(), ui::Q(GroupedText(best.copies)));
  EXPECT_EQ(table->item(1, 3)->text(), "yours");
  // By name: the same game stays selected, wherever it now stands.
  form.findChild<QComboBox*>("cmbOrder")->setCurrentIndex(1);
  const std::vector<size_t> byName = OrderForecastGames(forecast, ForecastOrder::kName);
  for (size_t i = 0; i < byName.size(); ++i)
    EXPECT_EQ(table->item(1 + static_cast<int>(i), 0)->text(), ui::Q(forecast.own[byName[i]].name));
  EXPECT_EQ(table->item(table->currentRow(), 0)->text(), ui::Q(best.name));
  const QString lines = form.findChild<QPlainTextEdit*>("txtTests")->toPlainText();
  EXPECT_TRUE(lines.contains("price: passes ")) << lines.toStdString();
  EXPECT_TRUE(lines.contains(" of buyers, the leader ")) << lines.toStdString();
  QChart* chart = form.findChild<QChartView*>("chtTests")->chart();
  auto* bars = qobject_cast<QAbstractBarSeries*>(chart->series().value(0));
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->barSets().size(), 2);
  EXPECT_EQ(bars->barSets()[0]->count(), kBuyerTestCount);
}

// Names the player typed show as typed in the forecast's chart too: its title and its legend.
TEST_F(StatisticsFormTest, TheForecastShowsNamesWithMarkupAsTyped) {
  Play(3 * 48);
  for (int16_t g = 1; g <= state.GameCount(); ++g)
    if (state.Games[g].Developer == 0) state.Games[g].Name = "<b>Hit</b>";
  ui::ForecastForm form(state);
  ASSERT_FALSE(form.Forecast().own.empty());
  QChart* chart = form.findChild<QChartView*>("chtTests")->chart();
  EXPECT_TRUE(Shown(chart->title()).contains(": <b>Hit</b>")) << chart->title().toStdString();
  auto* bars = qobject_cast<QAbstractBarSeries*>(chart->series().value(0));
  ASSERT_NE(bars, nullptr);
  const QList<QLegendMarker*> markers = chart->legend()->markers(bars);
  ASSERT_FALSE(markers.isEmpty());
  EXPECT_EQ(Shown(markers[0]->label()), "<b>Hit</b>");
}

TEST_F(StatisticsFormTest, WithNothingInStockTheForecastSaysSo) {
  Play(0);
  ui::ForecastForm form(state);
  EXPECT_EQ(form.findChild<QLabel*>("lblSummary")->text(),
            "No game is in stock, so no buyer comes this week.");
  EXPECT_FALSE(form.findChild<QTableWidget*>("tblGames")->isVisibleTo(&form));
  EXPECT_FALSE(form.findChild<QChartView*>("chtTests")->isVisibleTo(&form));
}

TEST_F(StatisticsFormTest, FOpensTheForecastFromTheMainAndTheStatisticsWindows) {
  Play(10);
  ui::MainForm main(state, ui);
  main.show();
  {
    ModalCloser closer;
    QTest::keyClick(&main, Qt::Key_F);
    EXPECT_EQ(closer.className, "kbx::ui::ForecastForm");
  }
  ui::StatisticsForm statistics(state, ui);
  statistics.show();
  ModalCloser closer;
  QTest::mouseClick(statistics.findChild<QPushButton*>("cmdForecast"), Qt::LeftButton);
  EXPECT_EQ(closer.className, "kbx::ui::ForecastForm");
}

// F held down opens the forecast once: its repeats, marked as such or not, open nothing, also
// after the forecast has closed; a fresh press opens it again, wherever the focus is.
TEST_F(StatisticsFormTest, HeldFOpensTheForecastOnce) {
  Play(10);
  ui::HeldKeys held;
  ui::StatisticsForm statistics(state, ui);
  statistics.show();
  int opened = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* forecast = qobject_cast<ui::ForecastForm*>(QApplication::activeModalWidget());
    if (forecast == nullptr || !forecast->isVisible()) return;
    ++opened;
    forecast->close();
  });
  closer.start(5);
  ulong time = 1000;
  const auto send = [&](QWidget* target, QEvent::Type type, bool repeat) {
    QKeyEvent key(type, Qt::Key_F, Qt::NoModifier, "f", repeat);
    key.setTimestamp(time += 40);
    QApplication::sendEvent(target, &key);
  };
  QWidget* year = statistics.findChild<QComboBox*>("cboYear");
  for (QWidget* target : {static_cast<QWidget*>(&statistics), year}) {
    SCOPED_TRACE(target->objectName().toStdString());
    const int before = opened;
    send(target, QEvent::KeyPress, false);
    EXPECT_EQ(opened, before + 1);
    for (int i = 0; i < 20; ++i) {
      send(target, QEvent::KeyPress, true);
      // Repeats the window system did not mark: a release and a press at the same time.
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier, "f");
      release.setTimestamp(time += 40);
      QApplication::sendEvent(target, &release);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, "f");
      press.setTimestamp(time);
      QApplication::sendEvent(target, &press);
    }
    EXPECT_EQ(opened, before + 1);
    send(target, QEvent::KeyRelease, false);
  }
}

TEST_F(StatisticsFormTest, F1OpensTheHelpAndEscClosesIt) {
  Play(1);
  ui::MainForm main(state, ui);
  main.show();
  QString className, text;
  bool closedByEsc = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr || !window->isVisible()) return;
    timer.stop();
    className = window->metaObject()->className();
    if (auto* help = qobject_cast<ui::HelpForm*>(window)) text = help->Browser()->toPlainText();
    QTest::keyClick(window, Qt::Key_Escape);
    closedByEsc = !window->isVisible();
    if (!closedByEsc) window->close();
  });
  timer.start(5);
  QTest::keyClick(&main, Qt::Key_F1);
  EXPECT_EQ(className, "kbx::ui::HelpForm");
  EXPECT_TRUE(closedByEsc);
  EXPECT_TRUE(text.contains("How buyers choose"));
  EXPECT_TRUE(text.contains(QString::number(state.tuning.NPeople) + " buyers"));
}

}  // namespace
}  // namespace kbx
