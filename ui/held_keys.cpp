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
  if (key.type() == QEvent::KeyPress) {
    down_.insert(id);  // a repeat, too, says the key is down
    if (key.isAutoRepeat()) return heldSinceOpening;
    // A fresh press always counts, even when the release of an earlier one went astray.
    if (heldSinceOpening) open->second.remove(id);
    return false;
  }
  // A release. The key may only seem to be let go (a repeat the window system did not mark),
  // so a window that opened while it was down keeps ignoring it until a fresh press.
  if (!key.isAutoRepeat()) {
    down_.remove(id);
    if (key.timestamp() != 0) released_[id] = key.timestamp();
  }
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
    case QEvent::KeyRelease: {
      // Key events reach the window system's window first and then the focused widget; the
      // widget's window decides.
      if (!watched->isWidgetType()) break;
      const auto* key = static_cast<QKeyEvent*>(event);
      if (IsUnmarkedRepeat(*key)) {
        // Sent again marked as the repeat it is, so every window treats it as one.
        QKeyEvent repeat(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                         key->nativeVirtualKey(), key->nativeModifiers(), key->text(), true,
                         key->count());
        repeat.setTimestamp(key->timestamp());
        QCoreApplication::sendEvent(watched, &repeat);
        return true;
      }
      return Stale(static_cast<QWidget*>(watched)->window(), *key);
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

bool HeldKeys::IsUnmarkedRepeat(const QKeyEvent& key) const {
  // A held key repeats as a release and a press with the same time; a busy program may get
  // them unmarked. A player cannot let go and press again within the same millisecond.
  if (key.type() != QEvent::KeyPress || key.isAutoRepeat() || key.timestamp() == 0) return false;
  const auto released = released_.find(KeyIdentity(key));
  return released != released_.end() && released->second == key.timestamp();
}

}  // namespace kbx::ui
