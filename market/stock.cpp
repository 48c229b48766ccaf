/*
 * Builds and keeps the Stock's parallel arrays. Add appends one game to every array, Pad rounds
 * the loop's arrays up to whole kLoopStep steps, and Erase removes one position from every array
 * and pads again. A position must mean the same game in each array, so every change touches all of
 * them alike.
 */
#include "market/stock.h"

#include <limits>

#include "core/numbers.h"
#include "market/buyer_tests.h"

namespace kbx {

void Stock::Add(const GameState& state, int16_t k) {
  const MarketGame& g = state.Games[k];
  const BuyerView v = ViewOf(state, g);
  index.push_back(k);
  const double share = g.ProfitShare;
  // Both parts are worked out from the full price, each converted on its own by ToInt32.
  playerPart.push_back(ToInt32(static_cast<double>(g.Price) * share));
  publisherPart.push_back(ToInt32(static_cast<double>(g.Price) * (1.0 - share)));
  // Both signs of each genre share are stored so that BuyerFor can choose one by the buyer's
  // direction without a branch.
  action.push_back(SignedShare(v.action, false));
  actionNeg.push_back(SignedShare(v.action, true));
  logic.push_back(SignedShare(v.logic, false));
  logicNeg.push_back(SignedShare(v.logic, true));
  strategy.push_back(SignedShare(v.strategy, false));
  strategyNeg.push_back(SignedShare(v.strategy, true));
  reputation.push_back(v.reputation);
  price.push_back(v.price);
  quality.push_back(v.quality);
  techEdge.push_back(v.techEdge);
  bugEdge.push_back(v.bugEdge);
  rating.push_back(v.rating);
  ceiling.push_back(std::numeric_limits<int32_t>::max());
  ++count;
}

void Stock::Pad() {
  // Rounds count up to a whole step: 17 games give 32, 16 give 16, and 0 gives 0.
  const size_t n = (count + kLoopStep - 1) / kLoopStep * kLoopStep;
  for (auto* v : {&action, &actionNeg, &logic, &logicNeg, &strategy, &strategyNeg, &reputation,
                  &quality, &techEdge, &rating})
    v->resize(n, 0.0f);
  for (auto* v : {&price, &bugEdge}) v->resize(n, 0);
  // Cutting ceiling back to the games first means every slot past them, whether old or new, gets
  // the lowest rank. resize alone would keep whatever already sat past count.
  ceiling.resize(count);
  ceiling.resize(n, std::numeric_limits<int32_t>::min());
}

void Stock::Erase(size_t pos) {
  // Each array loses the same position, so the rest stay lined up. Pad then trims or refills the
  // padding: going from 17 games to 16 shrinks the padded length from 32 to 16.
  auto drop = [pos](auto& v) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(pos)); };
  drop(index);
  drop(playerPart);
  drop(publisherPart);
  drop(action);
  drop(actionNeg);
  drop(logic);
  drop(logicNeg);
  drop(strategy);
  drop(strategyNeg);
  drop(reputation);
  drop(price);
  drop(quality);
  drop(techEdge);
  drop(bugEdge);
  drop(rating);
  drop(ceiling);
  --count;
  Pad();
}

}  // namespace kbx
