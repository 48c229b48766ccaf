// Random market games for the benchmarks.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace kbx::bench {

// A game with random genre, quality, technology, publisher, developer, price, share, bug
// factor and rating; no copies in stock.
inline MarketGame RandomGame(Random& r, int16_t maxTech, int32_t minPrice, int32_t maxPrice) {
  MarketGame g;
  g.Name = "Game";
  g.Action = r.RF();
  g.Strategy = r.RF() * (1 - g.Action);
  g.Logic = 1 - g.Action - g.Strategy;
  g.Quality = static_cast<int16_t>(r.R() * 2);
  g.Tech = static_cast<int16_t>(r.R() * maxTech);
  g.Publisher = static_cast<int16_t>(1 + r.R() * kPublisherCount);
  g.Developer = static_cast<int16_t>(r.R() * 11);
  g.Price = static_cast<int32_t>(minPrice + r.R() * (maxPrice - minPrice));
  g.ProfitShare = r.RF();
  g.BugFactor = r.RF();
  g.Rating = static_cast<int16_t>(1 + r.R() * 5);
  return g;
}

// A long-running game: `games` on the market, of which `inStock` (spread over the market,
// most of them recent) still have copies. Tuning in the range of the normal difficulty.
inline GameState BenchMarket(int games, int inStock) {
  GameState s;
  s.rng.Seed(12345);
  s.MaxTech = 400;
  Tuning& t = s.tuning;
  t.NPeople = 5;
  t.MinPrice = 20;
  t.MaxPrice = 60;
  t.SGenre = 2;
  t.SRepPub = 2;
  t.SPrice = 3;
  t.SQual = 2;
  t.STech = 3;
  t.SBugs = 2;
  t.SRating = 1;
  Random r(99);
  for (int p = 1; p <= kPublisherCount; ++p) s.Publishers[p] = {"P", r.RF(), 30000};
  s.Games.reserve(games + 1);
  for (int k = 1; k <= games; ++k) {
    s.Games.push_back(bench::RandomGame(r, s.MaxTech, 20, 60));
  }
  // Copies enough for every benchmark run: nothing sells out, so each call does equal work.
  for (int i = 0; i < inStock; ++i) {
    const int k = games - static_cast<int>(static_cast<int64_t>(i) * games / inStock);
    s.Games[k].Circulation = 1'000'000'000;
  }
  return s;
}

}  // namespace kbx::bench
