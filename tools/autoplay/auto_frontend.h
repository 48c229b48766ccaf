// The Frontend of a game played by a Strategy: nothing is shown, every question is answered
// by the strategy.
#pragma once

#include "core/frontend.h"
#include "core/game_state.h"
#include "tools/autoplay/strategy.h"

namespace kbx::autoplay {

class AutoFrontend : public Frontend {
 public:
  AutoFrontend(const GameState& state, const Strategy& strategy)
      : state_(state), strategy_(strategy) {}

  void Message(std::string_view, std::string_view, Icon) override {}
  bool Confirm(Ask, std::string_view, std::string_view, Buttons) override { return false; }
  std::optional<std::string> AskText(Ask kind, std::string_view prompt, std::string_view title,
                                     std::string_view reply) override;
  std::vector<int> ChooseRows(Ask kind, std::string_view caption,
                              const std::vector<std::string>& rows) override;
  bool Offer(const OfferTerms& terms) override { return strategy_.Accept(state_, terms); }
  void ShowTable(const Table&) override {}
  void ShowMagazine(std::string_view) override {}
  void ShowDate(std::string_view) override {}
  void ShowCash(std::string_view) override {}
  void ShowCaption(std::string_view) override {}
  void BeginWait() override {}
  void EndWait() override {}
  void Repaint() override {}

 private:
  const GameState& state_;
  const Strategy& strategy_;
};

}  // namespace kbx::autoplay
