// A window whose closing gives an answer the player cannot take back (a refused offer, a
// skipped exhibition, a project left without a team ...) asks first.
#pragma once

#include <QString>

class QWidget;

namespace kbx::ui {

// Asks `question` in a Yes/No box titled `title` over `parent`. True only for Yes: No, Esc and
// closing the box by its title bar all answer no, so the player returns to his window. A key
// held down since the window closed answers nothing (see held_keys.h).
bool ConfirmClosing(QWidget* parent, const QString& title, const QString& question);

}  // namespace kbx::ui
