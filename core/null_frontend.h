// A Frontend that shows nothing and answers every question as a player who closes the window
// would: no text, nobody chosen, the offer refused, OK never pressed. Fakes that answer some
// questions differently (the fuzzers' willing player, the automatic players, the tests'
// scripted player) build on it and override only those.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/frontend.h"

namespace kbx {

class NullFrontend : public Frontend {
 public:
  void Message(std::string_view, std::string_view, Icon) override {}
  bool Confirm(Ask, std::string_view, std::string_view, Buttons) override { return false; }
  std::optional<std::string> AskText(Ask, std::string_view, std::string_view,
                                     std::string_view) override {
    return std::nullopt;
  }
  std::vector<int> ChooseRows(Ask, std::string_view, const std::vector<std::string>&) override {
    return {};
  }
  bool Offer(const OfferTerms&) override { return false; }
  void ShowTable(const Table&) override {}
  void ShowMagazine(std::string_view) override {}
  void ShowDate(std::string_view) override {}
  void ShowCash(std::string_view) override {}
  void ShowCaption(std::string_view) override {}
  void BeginWait() override {}
  void EndWait() override {}
  void Repaint() override {}
};

}  // namespace kbx
