#include "market/buyer_tests.h"

namespace kbx {

// The taste is made here, out of line, and not in the scoring loops: those are built for
// instruction sets with a fused multiply-add, and a compiler that contracted the price limit
// MinPrice + spread x fraction into one there would round it once where every other version
// rounds twice, and sell a copy at the edge of a wide price range that the others do not. The
// project is built without contraction as well; this keeps the limit's one home in code built
// for every processor alike.
BuyerTaste TasteOf(const float* fraction, const Tuning& t) {
  BuyerTaste b;
  // A direction is Int(fraction x 2): 1 exactly when the fraction is at least one half.
  b.actionUp = fraction[0] >= 0.5f;
  b.logicUp = fraction[1] >= 0.5f;
  b.strategyUp = fraction[2] >= 0.5f;
  b.action = fraction[3];
  b.logic = fraction[4];
  b.strategy = fraction[5];
  b.publisher = fraction[6];
  const double product = static_cast<double>(PriceSpread(t)) * fraction[7];
  b.priceLimit = static_cast<double>(t.MinPrice) + product;
  b.quality = fraction[8];
  b.tech = fraction[9];
  b.ratingWeight = fraction[10];
  return b;
}

}  // namespace kbx
