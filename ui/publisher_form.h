// A publisher's offer for one game: the terms drawn by the exhibition rules, with an agree
// and a disagree picture. exec() returns Accepted when the player agrees; closing refuses.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/frontend.h"
#include "core/game_state.h"

namespace kbx::ui {

class PublisherForm : public QDialog {
  Q_OBJECT

 public:
  // With `outlook` lines (what the terms mean for the sales), the window grows to the right by
  // a panel that shows them.
  PublisherForm(const GameState& state, const OfferTerms& terms, QWidget* parent = nullptr,
                const std::vector<std::string>& outlook = {});

 public slots:
  // Esc or the title bar refuse the offer once the player confirms it; "Disagree" refuses at
  // once.
  void reject() override;
};

}  // namespace kbx::ui
