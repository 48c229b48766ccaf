// A publisher's offer for one game: the terms drawn by the exhibition rules, with an agree
// and a disagree picture. exec() returns Accepted when the player agrees; closing refuses.
#pragma once

#include <QDialog>

#include "core/frontend.h"
#include "core/game_state.h"

namespace kbx::ui {

class PublisherForm : public QDialog {
  Q_OBJECT

 public:
  PublisherForm(const GameState& state, const OfferTerms& terms, QWidget* parent = nullptr);

 public slots:
  // Esc or the title bar refuse the offer once the player confirms it; "Disagree" refuses at
  // once.
  void reject() override;
};

}  // namespace kbx::ui
