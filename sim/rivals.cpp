/*
 * Creates rival games at random and adds them to the market. RivalRelease rolls against the weekly
 * chance NGFreq. ReleaseRivalGame then draws every field from the game's generator in a fixed
 * order, appends the game, has it reviewed, and announces it through the frontend.
 */
#include "sim/rivals.h"

#include "core/numbers.h"
#include "core/random_word.h"
#include "market/review.h"

namespace kbx {

bool RivalRelease(GameState& state, Frontend& frontend) {
  // A failed roll returns before any further draw, so the number of draws this week depends on the
  // roll; a replay must follow the same path.
  if (state.rng.R() > static_cast<double>(state.tuning.NGFreq)) return false;
  return ReleaseRivalGame(state, frontend) != 0;
}

int16_t ReleaseRivalGame(GameState& state, Frontend& frontend) {
  if (state.GameCount() >= kMaxGames) return 0;
  const Tuning& t = state.tuning;
  MarketGame g;
  g.Developer = static_cast<int16_t>(Int(state.rng.R() * 10) + 1);
  g.Publisher = static_cast<int16_t>(Int(state.rng.R() * 10) + 1);
  const int32_t money = state.Publishers[g.Publisher].Money;
  g.Circulation =
      ToInt32(static_cast<double>(t.PubCrc) * static_cast<double>(money) * state.rng.R());

  // Draws repeat until the three are not all zero, so the division below is defined and the three
  // shares add up to 1. For example, 1, 1 and 2 become 0.25, 0.25 and 0.5.
  float a = 0, b = 0, c = 0;
  do {
    a = state.rng.RF();
    b = state.rng.RF();
    c = state.rng.RF();
  } while (a + b + c == 0);
  const float sum = a + b + c;
  g.Action = a / sum;
  g.Logic = b / sum;
  g.Strategy = c / sum;

  g.Name = RandomWord(state.rng);
  const double range = static_cast<double>(t.MaxPrice) - static_cast<double>(t.MinPrice);
  g.Price = ToInt32(static_cast<double>(t.MinPrice) + range * state.rng.R());
  g.Takings = 0;
  g.Quality = ToInt16(state.rng.R());
  g.Tech = ToInt16(static_cast<double>(state.MaxTech) * state.rng.R());
  g.ProfitShare = state.rng.RF();
  g.BugFactor = state.rng.RF();
  state.Games.push_back(g);
  // After the push, GameCount() is the new game's index, which Review and the announcement use to
  // reach it.
  const int16_t index = state.GameCount();

  Review(state, index);
  const MarketGame& released = state.Games[index];
  frontend.Message(state.Publishers[released.Publisher].Name + " will publish new game by " +
                       state.Developers[released.Developer] + " named " + released.Name + "!!!",
                   "New Game!", Icon::kNone);
  return index;
}

}  // namespace kbx
