// The week's buyers written out plainly, as the rules say them, for tests to hold the market's
// fast loop and the forecast against: a score for every game on the market, reset for every
// buyer, and a walk over all of them to find the winner.
#pragma once

#include <algorithm>
#include <vector>

#include "core/budget.h"
#include "core/game_state.h"
#include "core/numbers.h"

namespace kbx::test {

inline void LiteralWeekSales(GameState& s) {
  const Tuning& t = s.tuning;
  const int n = s.GameCount();
  int m = 0;
  for (int k = 1; k <= n; ++k) {
    s.Games[k].WeekSales = 0;
    if (s.Games[k].Circulation > 0) ++m;
  }
  if (m > 10) m = n;
  const int buyers = Clamp16(static_cast<int64_t>(t.NPeople) * m);
  std::vector<int16_t> score(n + 1);
  for (int buyer = 1; buyer <= buyers; ++buyer) {
    std::fill(score.begin(), score.end(), 0);
    const int64_t aDir = Int(s.rng.RF() * 2), lDir = Int(s.rng.RF() * 2),
                  sDir = Int(s.rng.RF() * 2);
    const float aT = s.rng.RF(), lT = s.rng.RF(), sT = s.rng.RF(), pT = s.rng.RF();
    const double limit =
        t.MinPrice + static_cast<double>(Clamp32(int64_t{t.MaxPrice} - t.MinPrice)) * s.rng.RF();
    const float qT = s.rng.RF(), tT = s.rng.RF(), w = s.rng.RF();
    auto genre = [](int64_t dir, float share, float threshold) {
      return dir == 0 ? share < threshold : share > threshold;
    };
    for (int k = 1; k <= n; ++k) {
      const MarketGame& g = s.Games[k];
      if (g.Circulation <= 0) continue;
      int64_t sc = 0;
      if (genre(aDir, g.Action, aT)) sc += t.SGenre;
      if (genre(lDir, g.Logic, lT)) sc += t.SGenre;
      if (genre(sDir, g.Strategy, sT)) sc += t.SGenre;
      if (s.Publishers[g.Publisher].Reputation > pT) sc += t.SRepPub;
      if (g.Price < limit) sc += t.SPrice;
      if (g.Quality > qT) sc += t.SQual;
      if (static_cast<double>(g.Tech) / s.MaxTech > tT) sc += t.STech;
      if (s.rng.RF() < g.BugFactor) sc += t.SBugs;
      sc += Int(w * g.Rating * t.SRating);
      score[k] = Clamp16(sc);
    }
    if (*std::max_element(score.begin(), score.end()) <= 0) continue;
    int best = 0, winner = 0;
    for (int k = 1; k <= n; ++k)
      if (score[k] >= best) {
        best = score[k];
        winner = k;
      }
    MarketGame& g = s.Games[winner];
    g.Takings = AddMoney(g.Takings, g.Price);
    if (g.Developer == 0)
      Earn(s, &BudgetTable::SalesIncome, ToInt32(static_cast<double>(g.Price) * g.ProfitShare));
    Publisher& p = s.Publishers[g.Publisher];
    p.Money = AddMoney(p.Money, ToInt32(g.Price * (1.0 - g.ProfitShare)));
    --g.Circulation;
    ++g.WeekSales;
  }
}

}  // namespace kbx::test
