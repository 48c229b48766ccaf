/*
 * Builds the modal help window: one text browser filling the dialog, loaded once at construction
 * with HTML made from the game state, so later state changes do not reach a window that is already
 * open.
 */
#include "ui/help_form.h"

#include <QBoxLayout>
#include <QTextBrowser>

#include "ui/form_style.h"
#include "views/help_text.h"

namespace kbx::ui {

HelpForm::HelpForm(const GameState& state, QWidget* parent) : QDialog(parent) {
  setObjectName("HelpForm");
  setWindowTitle("Help");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  resize(640, 600);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("txtHelp");
  browser_->setOpenLinks(false);
  browser_->setHtml(Q(HelpHtml(state)));
  layout->addWidget(browser_);
}

}  // namespace kbx::ui
