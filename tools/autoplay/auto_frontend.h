// The Frontend of a game played by a Strategy: nothing is shown, every question is answered
// by the strategy.
#pragma once

#include "core/game_state.h"
#include "core/null_frontend.h"
#include "tools/autoplay/strategy.h"

namespace kbx::autoplay {

class AutoFrontend : public NullFrontend {
 public:
  AutoFrontend(const GameState& state, const Strategy& strategy)
      : state_(state), strategy_(strategy) {}

  std::optional<std::string> AskText(Ask kind, std::string_view prompt, std::string_view title,
                                     std::string_view reply) override;
  std::vector<int> ChooseRows(Ask kind, std::string_view caption,
                              const std::vector<std::string>& rows) override;
  bool Offer(const OfferTerms& terms) override { return strategy_.Accept(state_, terms); }

 private:
  const GameState& state_;
  const Strategy& strategy_;
};

}  // namespace kbx::autoplay
