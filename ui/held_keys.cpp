#include "ui/held_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kbx::ui {

quint64 KeyIdentity(const QKeyEvent& key) {
  // A scan code stays the same whatever Shift does to the key's letter.
  if (key.nativeScanCode() != 0) return (quint64{1} << 32) | key.nativeScanCode();
  return static_cast<quint32>(key.key());
}

HeldKeys::HeldKeys(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

HeldKeys::~HeldKeys() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool HeldKeys::Stale(QWidget* window, const QKeyEvent& key) {
  const quint64 id = KeyIdentity(key);
  const auto open = stale_.find(window);
  const bool heldSinceOpening = open != stale_.end() && open->second.contains(id);
  if (key.isAutoRepeat()) return heldSinceOpening;
  if (key.type() == QEvent::KeyPress) {
    // A fresh press always counts, even when the release of an earlier one went astray.
    down_.insert(id);
    if (heldSinceOpening) open->second.remove(id);
    return false;
  }
  // The key is let go: from now on it is an ordinary key for every window.
  down_.remove(id);
  if (heldSinceOpening) open->second.remove(id);
  return heldSinceOpening;
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        stale_[watched] = down_;
      break;
    case QEvent::Hide:
      stale_.erase(watched);
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Key events reach the window system's window first and then the focused widget; the
      // widget's window decides.
      if (watched->isWidgetType())
        return Stale(static_cast<QWidget*>(watched)->window(), *static_cast<QKeyEvent*>(event));
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kbx::ui
