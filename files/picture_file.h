// Button pictures as files: how large one may be, and which vector pictures may be handed to
// the picture reader at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kbx {

// The largest picture file read: far beyond any button picture. A larger one is not read, and
// the button shows its name as for a missing picture.
inline constexpr uint64_t kPictureFileLimit = 16u << 20;

// Why the SVG picture `svg` is not shown; empty when it may be drawn. A picture is drawn from
// its own bytes alone: one that refers to any other file (an href or a style's url() that is
// neither a "#name" inside the picture nor a "data:" picture written into it, or a style's
// @import), declares entities (which could build such a reference), or is compressed (so it
// cannot be looked through) is refused. A
// reference to another file could name a named pipe or a device and hold the game up forever.
std::string SvgRefusal(std::string_view svg);

}  // namespace kbx
