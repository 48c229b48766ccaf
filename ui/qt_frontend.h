// The Qt face of the Frontend: message boxes, the input box, the selection list, the
// publisher's offer, the tables, the magazine, the wait box and the main window's labels.
#pragma once

#include <QPointer>
#include <memory>

#include "core/frontend.h"
#include "core/game_state.h"
#include "sim/offer_outlook.h"
#include "views/offer_lines.h"

class QWidget;

namespace kbx::ui {

class MainForm;
class WaitForm;

class QtFrontend : public Frontend {
 public:
  explicit QtFrontend(GameState& state);
  ~QtFrontend() override;

  // The main window whose labels and caption the game writes; dialogs stand over it.
  void SetMainWindow(MainForm* window);

  void Message(std::string_view text, std::string_view title, Icon icon) override;
  bool Confirm(Ask kind, std::string_view text, std::string_view title, Buttons buttons) override;
  std::optional<std::string> AskText(Ask kind, std::string_view prompt, std::string_view title,
                                     std::string_view reply) override;
  std::vector<int> ChooseRows(Ask kind, std::string_view caption,
                              const std::vector<std::string>& rows) override;
  bool Offer(const OfferTerms& terms) override;
  void ShowTable(const Table& table) override;
  void ShowMagazine(std::string_view text) override;
  void ShowDate(std::string_view text) override;
  void ShowCash(std::string_view text) override;
  void ShowCaption(std::string_view text) override;
  void BeginWait() override;
  void EndWait() override;
  // Repaints without taking the player's keys and clicks, so no command (and no second
  // turn) can start inside the operation that asked for the repaint.
  void Repaint() override;

 private:
  // The window a dialog belongs to: the open modal dialog, else the visible main window.
  QWidget* DialogParent() const;

  GameState& state_;
  // The offers refused for a game at this week's exhibition, shown beside the next offer for
  // it: a refused offer is gone, but the player may want to compare.
  struct RefusedOffers {
    int16_t project = 0;
    CurDate week;
    std::vector<SeenOffer> offers;
  };
  RefusedOffers refused_;
  QPointer<MainForm> main_;
  std::unique_ptr<WaitForm> wait_;
  int waitDepth_ = 0;
};

// Texts longer than a message box can show well get a scrolling window; exposed for tests.
bool NeedsScrollingWindow(std::string_view text);

}  // namespace kbx::ui
