// The main window's keys. A key's letter decides, in either case; on a keyboard whose layout
// gives no Latin letter (Cyrillic, Greek ...) the key's place decides, so the key where S is
// saves whatever letter is printed on it.
#pragma once

class QKeyEvent;

namespace kbx::ui {

// The name of the command (Command1 ... Command10, cmdStatistics ...) a key runs in the main
// window, or nullptr when the key runs none. Auto-repeats of a held key run nothing.
const char* MainCommandOfKey(const QKeyEvent& key);

}  // namespace kbx::ui
