// The sales forecast window: how many copies each of the firm's games in stock would sell in
// the coming week, beside the leading rival game, and for the chosen game the share of buyers
// it passes on each of the buyers' tests against the leader's.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "core/game_state.h"
#include "market/forecast.h"

class QChartView;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace kbx::ui {

class ForecastForm : public QDialog {
  Q_OBJECT

 public:
  explicit ForecastForm(const GameState& state, QWidget* parent = nullptr);

  const SalesForecast& Forecast() const { return forecast_; }
  // Shows the tests of the firm's game `index` (in the forecast's own games); the table lists
  // them below the leading rival.
  void ShowGame(int index);

 private:
  SalesForecast forecast_;
  QLabel* summary_ = nullptr;
  QTableWidget* table_ = nullptr;
  QChartView* chart_ = nullptr;
  QPlainTextEdit* lines_ = nullptr;
  int firstOwnRow_ = 0;  // the table's row of the firm's first game
  QComboBox* order_ = nullptr;
  std::vector<size_t> rows_;  // the firm's games (indexes in forecast_.own) in table order

  // Lists the firm's games in the order picked and selects `select` (an index in
  // forecast_.own), or else the game selected before.
  void FillOwnRows(std::optional<size_t> select = std::nullopt);
};

}  // namespace kbx::ui
