/*
 * Turns autoplay results into text: one line per run, a summary over all runs, and a CSV of every
 * week. All three only read the PlayResult values; Summary sorts its own copy of the final cash to
 * take percentiles from it.
 */
#include "tools/kbx_sim/report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/calendar.h"

namespace kbx::simtool {

// Bankruptcy is tested first, so a run flagged both bankrupt and as reaching the Hall of Fame year
// reads as bankrupt. The best game is named only when at least one game was released.
std::string RunLine(const autoplay::PlayResult& r) {
  std::ostringstream line;
  line << "seed " << r.seed << ": ";
  if (r.bankrupt)
    line << "bankrupt in week " << r.weeks << " (" << DateText(r.end) << ")";
  else if (r.reachedHallOfFame)
    line << "reached the Hall of Fame year (" << DateText(r.end) << ")";
  else
    line << "stopped after " << r.weeks << " weeks (" << DateText(r.end) << ")";
  line << ", cash " << r.cash << "$, " << r.released << " games released";
  if (r.released > 0)
    line << ", best game took " << r.bestTakings << "$ with " << r.bestStars << " stars";
  return line.str();
}

namespace {

// The value below which `share` of the sorted values lie (nearest rank).
int64_t Percentile(const std::vector<int64_t>& sorted, double share) {
  // Rounds share × (n − 1) to the nearest index. With 10 values the median is sorted[5] (4.5 +
  // 0.5), the 10% point sorted[1] (0.9 + 0.5 = 1.4) and the 90% point sorted[8] (8.6). The vector
  // must not be empty, or size() - 1 would wrap around.
  const size_t index = static_cast<size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

std::string Summary(const std::vector<autoplay::PlayResult>& results) {
  // Returning early keeps Percentile and cash.front() away from an empty vector and avoids
  // dividing by zero runs.
  if (results.empty()) return "no runs\n";
  std::vector<int64_t> cash;
  int reached = 0, bankrupt = 0;
  for (const auto& r : results) {
    cash.push_back(r.cash);
    reached += r.reachedHallOfFame ? 1 : 0;
    bankrupt += r.bankrupt ? 1 : 0;
  }
  // Once sorted, the lowest and highest cash are simply the first and last entries.
  std::sort(cash.begin(), cash.end());
  const double n = static_cast<double>(results.size());
  char text[512];
  // %.0f rounds the percentages to whole numbers, so 1 bankruptcy in 3 runs prints 33%.
  std::snprintf(text, sizeof text,
                "runs: %zu, reached the Hall of Fame year: %.0f%%, bankrupt: %.0f%%\n"
                "final cash: median %lld$, 10%%-90%% %lld$ to %lld$, lowest %lld$, highest %lld$\n",
                results.size(), 100.0 * reached / n, 100.0 * bankrupt / n,
                static_cast<long long>(Percentile(cash, 0.5)),
                static_cast<long long>(Percentile(cash, 0.1)),
                static_cast<long long>(Percentile(cash, 0.9)), static_cast<long long>(cash.front()),
                static_cast<long long>(cash.back()));
  std::string summary = text;
  // The games' stars: the firm's own and every game on the market at the end of each run.
  std::array<int64_t, 5> own{}, all{};
  int64_t released = 0, takings = 0;
  for (const auto& r : results) {
    for (size_t s = 0; s < 5; ++s) {
      own[s] += r.ownStars[s];
      all[s] += r.allStars[s];
    }
    released += r.released;
    takings += r.ownTakings;
  }
  // Gives each star count's share of their sum. For example, {0, 2, 6, 2, 0} prints "1: 0%, 2:
  // 20%, 3: 60%, 4: 20%, 5: 0%". With no games at all, every share prints 0% instead of dividing
  // by zero.
  auto shares = [](const std::array<int64_t, 5>& stars) {
    int64_t total = 0;
    for (int64_t n : stars) total += n;
    std::string line;
    for (size_t s = 0; s < 5; ++s) {
      char share[32];
      std::snprintf(share, sizeof share, "%s%zu: %.0f%%", s == 0 ? "" : ", ", s + 1,
                    total == 0 ? 0.0 : 100.0 * static_cast<double>(stars[s]) / total);
      line += share;
    }
    return line;
  };
  std::snprintf(text, sizeof text, "the firm's games: %lld released, %lld$ taken a game\n",
                static_cast<long long>(released),
                static_cast<long long>(released == 0 ? 0 : takings / released));
  summary += text;
  summary += "stars of the firm's games: " + shares(own) + "\n";
  summary += "stars of every game on the market: " + shares(all) + "\n";
  return summary;
}

bool WriteCsv(const std::string& path, const std::vector<autoplay::PlayResult>& results,
              std::string& error) {
  // Binary mode keeps each line ending a single \n on every platform, and trunc replaces any
  // earlier file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  // One line for every week of the firm's history: the cash, the market and the week's
  // budget rows.
  out << "seed,week,cash,date,games_on_market,games_in_stock,sales,advances,wages,"
         "project_developing,other_losses,total_revenue,total_expenditure,total_profit\n";
  for (const auto& r : results) {
    // Weeks are numbered from 1 in the file, and only the Week column of each budget row is
    // written.
    for (size_t w = 0; w < r.history.weeks.size(); ++w) {
      const HistoryWeek& week = r.history.weeks[w];
      const BudgetTable& b = week.budget;
      out << r.seed << ',' << (w + 1) << ',' << week.cash << ',' << DateText(week.date) << ','
          << week.gamesOnMarket << ',' << week.gamesInStock << ',' << b.SalesIncome.Week << ','
          << b.Advances.Week << ',' << b.Wages.Week << ',' << b.ProjectDeveloping.Week << ','
          << b.OtherLosses.Week << ',' << b.TotalRevenue.Week << ',' << b.TotalExpenditure.Week
          << ',' << b.TotalProfit.Week << '\n';
    }
  }
  // Closing flushes the buffer, so a failed write may first show up here. It is reported just like
  // a file that could not be opened.
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace kbx::simtool
