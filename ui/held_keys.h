// Keys held down do not play the game by themselves. A window that opens while a key is down
// (a box opened inside a week that Enter started) ignores that key until it is let go: its
// auto-repeats and its release do nothing there, and only a key pressed after the window
// opened answers it.
#pragma once

#include <QObject>
#include <QSet>
#include <map>

class QKeyEvent;
class QWidget;

namespace kbx::ui {

class HeldKeys : public QObject {
  Q_OBJECT

 public:
  // Watches every key and window of the application while it lives.
  explicit HeldKeys(QObject* parent = nullptr);
  ~HeldKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the key event must not reach its window.
  bool Stale(QWidget* window, const QKeyEvent& key);
  // A press that repeats a held key but is not marked as a repeat.
  bool IsUnmarkedRepeat(const QKeyEvent& key) const;

  QSet<quint64> down_;                       // keys pressed and not yet let go
  std::map<QObject*, QSet<quint64>> stale_;  // per open window: keys down when it opened
  std::map<quint64, quint64> released_;      // the time each key was last let go
};

// One physical key: its scan code where the platform gives one, else its key code.
quint64 KeyIdentity(const QKeyEvent& key);

}  // namespace kbx::ui
