// The statistics window: the firm's history in charts. Tabs for the cash over time (with the
// weekly costs on a plot of their own), the money of every month, the weekly sales of each of
// the firm's games, and the market. Values show as a tooltip where the mouse rests on a line
// or a month; every chart can be saved as a PNG picture. F opens the sales forecast.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPointF>
#include <QString>
#include <vector>

#include "core/frontend.h"
#include "core/game_state.h"
#include "views/sales_chart.h"
#include "views/statistics.h"

class QChartView;
class QKeyEvent;
class QComboBox;
class QLabel;
class QTabWidget;
class QXYSeries;

namespace kbx::ui {

class StatisticsForm : public QDialog {
  Q_OBJECT

 public:
  enum Tab { kCashTab = 0, kMonthsTab = 1, kGamesTab = 2, kMarketTab = 3, kTabCount = 4 };

  StatisticsForm(GameState& state, Frontend& frontend, QWidget* parent = nullptr);

  QChartView* ChartView(int tab) const { return views_[tab]; }
  // The plot of the weekly costs under the cash.
  QChartView* CostsView() const { return costs_; }
  // Shows the money of the months of `year` (one of the years the history holds).
  void ShowYear(int year);
  // Writes the chart of `tab` as a PNG picture, replacing the file at `path` whole (never
  // opened for writing, so a named pipe there is no wait); false with `error` set when it
  // cannot be written.
  bool SaveChart(int tab, const QString& path, std::string* error = nullptr) const;
  // The text shown when the mouse rests on the point of `series` nearest to `x`.
  QString HoverText(const QXYSeries* series, double x) const;
  // The text shown when the mouse rests at `pos` of `view`'s viewport: the value of the line
  // nearest to it, or the money of the month under it; empty when nothing is near.
  QString HoverTextAt(const QChartView* view, QPointF pos) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildCashChart();
  void BuildGamesChart();
  void BuildMarketChart();
  void SaveCurrentChart();
  void OpenForecast();
  // A line of `points` in `view`'s chart; its hover shows the value as money or as a count.
  QXYSeries* AddLine(QChartView* view, const QString& name, const std::vector<ChartPoint>& points,
                     bool money);
  // Lets `view` show its values as tooltips wherever the mouse moves over it.
  void WatchMouse(QChartView* view);

  GameState& state_;
  Frontend& frontend_;
  Statistics stats_;
  SalesChartLines salesLines_;  // the sales chart's lines, from stats_
  QTabWidget* tabs_ = nullptr;
  QLabel* note_ = nullptr;
  QComboBox* year_ = nullptr;
  QChartView* views_[kTabCount] = {};
  QChartView* costs_ = nullptr;
  QWidget* cashPage_ = nullptr;
  int shownYear_ = 0;
  // What each line shows, for its hover text.
  struct LineData {
    const QChartView* view;
    const QXYSeries* series;
    const std::vector<ChartPoint>* points;
    QString name;
    bool money;
  };
  std::vector<LineData> lines_;
};

// `count` colours for the lines of one chart, no two alike, neighbours far apart in hue.
std::vector<QColor> LineColours(int count);

}  // namespace kbx::ui
