// The budget report: the eight rows of the firm's accounts for this week, month or year.
// It only reads the state; every opening starts on the week view.
#pragma once

#include <QDialog>

#include "core/frontend.h"
#include "core/game_state.h"
#include "market/budget_report.h"

class QLabel;

namespace kbx::ui {

class BudgetForm : public QDialog {
  Q_OBJECT

 public:
  BudgetForm(GameState& state, Frontend& frontend, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Marks the period's label as chosen and fills the value labels from its totals.
  void ShowPeriod(BudgetPeriod period);

  GameState& state_;
  Frontend& frontend_;
  QLabel* periodLabels_[3] = {};
  QLabel* valueLabels_[kBudgetReportRows.size()] = {};
  QLabel* okLabel_ = nullptr;
  QLabel* statisticsLabel_ = nullptr;  // opens the statistics window
};

}  // namespace kbx::ui
