#include "ui/command_keys.h"

#include <QKeyEvent>

namespace kbx::ui {

namespace {

struct CommandKey {
  Qt::Key key;
  const char* command;
  // Where the letter sits on a PC keyboard: the scan code of the key's place (the same on
  // every layout) and macOS's virtual key code for that place. 0: no such letter.
  unsigned scanCode;
  unsigned macKey;
};

constexpr CommandKey kKeys[] = {
    {Qt::Key_Escape, "Command8", 0, 0},  {Qt::Key_Q, "Command8", 16, 12},
    {Qt::Key_R, "Command8", 19, 15},     {Qt::Key_B, "Command6", 48, 11},
    {Qt::Key_H, "Command4", 35, 4},      {Qt::Key_I, "Command7", 23, 34},
    {Qt::Key_L, "Command2", 38, 37},     {Qt::Key_P, "Command3", 25, 35},
    {Qt::Key_S, "Command1", 31, 1},      {Qt::Key_T, "Command5", 20, 17},
    {Qt::Key_G, "cmdStatistics", 34, 5}, {Qt::Key_F, "cmdForecast", 33, 3},
    {Qt::Key_F1, "cmdHelp", 0, 0},       {Qt::Key_Return, "Command10", 0, 0},
    {Qt::Key_Enter, "Command10", 0, 0},  {Qt::Key_Space, "Command10", 0, 0},
};

// True for a key that types a letter outside Latin: only then does the key's place decide,
// so a Latin layout (AZERTY, QWERTZ ...) keeps its printed letters and nothing else.
bool NonLatinLetter(int key) {
  return (key >= 0x80 && key < Qt::Key_Escape) || key == Qt::Key_unknown;
}

// The PC scan code of the key's place, 0 when the platform gives none (as on a virtual
// screen). X11 and Wayland give the keyboard's code plus 8; Windows gives it as it is.
unsigned PlaceOf(const QKeyEvent& key) {
#if defined(Q_OS_WIN)
  return key.nativeScanCode();
#elif defined(Q_OS_MACOS)
  return key.nativeVirtualKey();
#else
  return key.nativeScanCode() > 8 ? key.nativeScanCode() - 8 : 0;
#endif
}

}  // namespace

const char* MainCommandOfKey(const QKeyEvent& key) {
  if (key.isAutoRepeat()) return nullptr;
  for (const CommandKey& k : kKeys)
    if (k.key == key.key()) return k.command;
  if (!NonLatinLetter(key.key())) return nullptr;
  const unsigned place = PlaceOf(key);
  if (place == 0) return nullptr;
  for (const CommandKey& k : kKeys) {
#if defined(Q_OS_MACOS)
    const unsigned where = k.macKey;
#else
    const unsigned where = k.scanCode;
#endif
    if (where != 0 && where == place) return k.command;
  }
  return nullptr;
}

}  // namespace kbx::ui
