// The statistics window on a real played game, and the ways to open it.
#include "ui/statistics_form.h"

#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QXYSeries>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/history.h"
#include "core/names.h"
#include "core/new_game.h"
#include "sim/turn.h"
#include "tests/support/scripted_frontend.h"
#include "tests/support/temp_folder.h"
#include "tools/autoplay/auto_frontend.h"
#include "tools/autoplay/strategy.h"
#include "ui/budget_form.h"
#include "ui/forecast_form.h"
#include "ui/help_form.h"
#include "ui/main_form.h"
#include "ui/twips.h"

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
    state.folder = dir.path();
    state.rng.Seed(17);
    state.skillOverride = "<EASY>";
    state.writeHallOfFame = false;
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
  ASSERT_GT(state.history.weeks.size(), 200u);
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
  EXPECT_EQ(cashLine->count(), static_cast<qsizetype>(state.history.weeks.size()));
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
  EXPECT_FALSE(form.SaveChart(0, QString::fromStdString((dir / "no/such/folder.png").string())));
}

TEST_F(StatisticsFormTest, SaysWhenWeeksAreNotKnownOrNoneWasPlayed) {
  Play(0);
  {
    ui::StatisticsForm form(state, ui);
    EXPECT_TRUE(form.findChild<QLabel*>("lblNote")->isVisibleTo(&form));
    EXPECT_TRUE(form.findChild<QLabel*>("lblNote")->text().contains("No week has been played"));
  }
  state.history.unknownUntil = state.curDate;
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
  // The new line sits under "Ok"; the design's controls keep their places and sizes.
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
  EXPECT_EQ(table->item(1, 1)->text(), QString::number(forecast.own[0].copies));
  const QString lines = form.findChild<QPlainTextEdit*>("txtTests")->toPlainText();
  EXPECT_TRUE(lines.contains("price: passes ")) << lines.toStdString();
  EXPECT_TRUE(lines.contains(" of buyers, the leader ")) << lines.toStdString();
  QChart* chart = form.findChild<QChartView*>("chtTests")->chart();
  auto* bars = qobject_cast<QAbstractBarSeries*>(chart->series().value(0));
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->barSets().size(), 2);
  EXPECT_EQ(bars->barSets()[0]->count(), kBuyerTestCount);
  // The game's generator is where it was.
  GameState before = state;
  ui::ForecastForm again(state);
  EXPECT_EQ(state.rng.Drawn(), before.rng.Drawn());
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
