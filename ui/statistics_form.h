// The statistics window: the firm's history in charts. Tabs for the cash over time, the money
// of every month, the weekly sales of each of the firm's games, and the market. Values show
// when the mouse rests on a line or a bar; every chart can be saved as a PNG picture.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "core/frontend.h"
#include "core/game_state.h"
#include "core/statistics.h"

class QChartView;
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
  // Shows the money of the months of `year` (one of the years the history holds).
  void ShowYear(int year);
  // Writes the chart of `tab` as a PNG picture; false when it cannot be written.
  bool SaveChart(int tab, const QString& path) const;
  // The text shown when the mouse rests on the point of `series` nearest to `x`.
  QString HoverText(const QXYSeries* series, double x) const;

 private:
  void BuildCashChart();
  void BuildGamesChart();
  void BuildMarketChart();
  void SaveCurrentChart();
  void OpenForecast();
  // A line of `points` in `view`'s chart; its hover shows the value as money or as a count.
  QXYSeries* AddLine(int tab, const QString& name, const std::vector<ChartPoint>& points,
                     bool money);

  GameState& state_;
  Frontend& frontend_;
  Statistics stats_;
  QTabWidget* tabs_ = nullptr;
  QLabel* note_ = nullptr;
  QComboBox* year_ = nullptr;
  QChartView* views_[kTabCount] = {};
  // What each line shows, for its hover text.
  struct LineData {
    const QXYSeries* series;
    const std::vector<ChartPoint>* points;
    QString name;
    bool money;
  };
  std::vector<LineData> lines_;
};

}  // namespace kbx::ui
