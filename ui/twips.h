// The windows are laid out in twips; 15 twips make a pixel at 96 dpi, and Qt scales the
// pixels for high-dpi screens.
#pragma once

#include <QRect>

namespace kbx::ui {

constexpr int Twips(int twips) { return twips / 15; }

constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

}  // namespace kbx::ui
