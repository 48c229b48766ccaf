/*
 * Draws one line per run, plotting cash against time from each run's weekly history on shared
 * axes, and saves a grab of the chart view as a PNG.
 */
#include "tools/kbx_sim/chart.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace kbx::simtool {

bool DrawCashChart(const std::string& path, const std::string& title,
                   const std::vector<autoplay::PlayResult>& results, std::string& error) {
  auto* chart = new QChart();
  chart->setTitle(QString::fromStdString(title));
  chart->legend()->hide();
  auto* weeks = new QValueAxis();
  weeks->setTitleText("year");
  auto* cash = new QValueAxis();
  cash->setTitleText("cash ($)");
  cash->setLabelFormat("%.0f");
  chart->addAxis(weeks, Qt::AlignBottom);
  chart->addAxis(cash, Qt::AlignLeft);

  // Starting values of 0 and 1 keep zero on the cash axis and at least one year on the time axis,
  // even with no runs.
  double lowest = 0, highest = 1, longest = 1;
  for (const auto& r : results) {
    auto* series = new QLineSeries();
    for (size_t w = 0; w < r.history.weeks.size(); ++w) {
      // Week w ends at 1980 + (w+1)/48, so the 48th week lands on 1981.0.
      const double year = 1980.0 + static_cast<double>(w + 1) / 48.0;
      const double cashNow = r.history.weeks[w].cash;
      series->append(year, cashNow);
      lowest = std::min(lowest, cashNow);
      highest = std::max(highest, cashNow);
    }
    longest = std::max(longest, static_cast<double>(r.history.weeks.size()) / 48.0);
    // Bankrupt runs are red and the others blue, half transparent, so that overlapping runs show
    // where they crowd.
    QPen pen(QColor(r.bankrupt ? 200 : 20, r.bankrupt ? 40 : 110, r.bankrupt ? 40 : 200, 110));
    pen.setWidthF(1.2);
    series->setPen(pen);
    chart->addSeries(series);
    series->attachAxis(weeks);
    series->attachAxis(cash);
  }
  // Ticks on whole years, at most twenty steps.
  const int years = static_cast<int>(std::ceil(longest));
  // The step is years/20 rounded up: 45 years gives a step of 3 and 15 steps, an axis from 1980 to
  // 2025 with 16 ticks.
  const int step = (years + 19) / 20;
  const int steps = (years + step - 1) / step;
  weeks->setRange(1980, 1980 + steps * step);
  weeks->setTickCount(steps + 1);
  weeks->setLabelFormat("%.0f");
  cash->setRange(lowest, highest * 1.05);

  // The view takes ownership of the chart, and the chart owns its series and axes, so nothing made
  // with new here is deleted by hand.
  QChartView view(chart);
  view.setRenderHint(QPainter::Antialiasing);
  view.resize(1200, 700);
  if (!view.grab().save(QString::fromStdString(path), "PNG")) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace kbx::simtool
