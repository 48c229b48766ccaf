// The game's texts are UTF-8. Older hand-made name files may hold Latin-1 letters instead;
// those lines are taken as Latin-1, so a name shows its letters and never "?" marks.
#pragma once

#include <string>
#include <string_view>

namespace kbx {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF).
bool IsUtf8(std::string_view text);

// `text` itself when it is UTF-8; otherwise each of its bytes read as the Latin-1 letter it
// stands for, written in UTF-8 ("M\xFCller" becomes "Müller").
std::string Utf8OrLatin1(std::string_view text);

}  // namespace kbx
