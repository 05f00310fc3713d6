#pragma once
// The small mark the window shows over the picture's top-right corner while the game
// is paused or runs faster than real time. The host draws it into the window's own
// pixels only: the game's picture, its memory and the screenshots never see it.
// Nothing here touches SDL, so the unit tests check it in every build.

#include <cstdint>

#include "host/common/viewport.h"
#include "host/window/scaler.h"

namespace host::window {

// What the host shows over the picture: nothing, paused, or the speed while it is not 1x.
struct Badge {
  bool paused = false;
  int speed = 1;  // 1 normal (no mark), 2, 4; 0 = as fast as the machine can
  friend bool operator==(const Badge&, const Badge&) = default;
  bool shown() const { return paused || speed != 1; }
};

// The badge's colours as 0xRRGGBB, for the window to make pixels of.
inline constexpr uint32_t kBadgeBoxRgb = 0x141418;  // laid over the picture, part-transparent
inline constexpr uint32_t kBadgeInkRgb = 0xFFFFFF;  // the icon and the speed, opaque

// The same as pixels of the buffer drawn into: any 32-bit layout with 8-bit channels,
// since each byte is blended on its own.
struct BadgeColours {
  uint32_t box = 0;
  uint32_t ink = 0;
};

// The badge's rectangle in output pixels for a picture drawn at `picture` (the 4:3 area
// inside the window's output): the top-right corner, a small inset, about 1/12 of the
// picture's height (at least 12 pixels), as wide as the mark needs; never outside the
// picture. Empty when the badge is not shown.
Rect badge_rect(Rect picture, const Badge& badge);

// Draws the badge at badge_rect over what `out` holds: a dark rounded box blended with
// the pixels under it, and in white two upright bars while paused, else two
// right-pointing triangles and "2x", "4x" or "MAX" (a speed with no digits in the
// badge's font shows the triangles alone). Touches nothing outside badge_rect and the
// buffer; returns the pixels it drew (empty when the badge is not shown).
Rect draw_badge(const Badge& badge, Rect picture, BadgeColours colours, PixelBuffer& out);

// The game pixels that the output pixels `area` of a picture drawn at `picture` show:
// drawing these again through the Scaler repaints every pixel of `area` from the
// picture (what takes a badge away).
Rect game_area_under(Rect picture, Rect area);

}  // namespace host::window
