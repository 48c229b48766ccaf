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

}  // namespace kbx::bench
