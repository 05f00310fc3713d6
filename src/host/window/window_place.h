#pragma once
// Where the window stands on the desktop. A window manager frames a window (title bar,
// borders) and puts a new window's frame where it was asked to, while the position it
// reports is the client area's, inside the frame. So the place kept between runs is the
// frame's corner: the next start asks for that and the client area comes back where it
// was. No SDL here, so it is unit-tested.

#include "host/common/viewport.h"

namespace host::window {

struct WindowPlace {
  int x = 0;
  int y = 0;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The frame's widths round the client area (all 0 with no window manager, or fullscreen).
struct Borders {
  int top = 0, left = 0, bottom = 0, right = 0;
  bool none() const { return top == 0 && left == 0 && bottom == 0 && right == 0; }
};

// The corner of the frame round a client area whose corner is at `client`.
constexpr WindowPlace frame_corner(WindowPlace client, Borders borders) {
  return {client.x - borders.left, client.y - borders.top};
}

// What a move of the client area is given to put the frame's corner at `frame`: SDL's
// move takes the borders it knows off the client's corner, the same `borders` it reports,
// so the frame lands there whether or not they are yet the real ones.
constexpr WindowPlace client_corner(WindowPlace frame, Borders borders) {
  return {frame.x + borders.left, frame.y + borders.top};
}

// A window of `size` in the middle of `display`.
constexpr WindowPlace centred(const Rect& display, Size size) {
  return {display.x + (display.w - size.w) / 2, display.y + (display.h - size.h) / 2};
}

// Whether a window of `size` at `place` lies wholly on `display`: a kept place counts
// only then, since a display that has shrunk or gone would leave the window out of sight.
constexpr bool on_display(WindowPlace place, Size size, const Rect& display) {
  return place.x >= display.x && place.y >= display.y && place.x + size.w <= display.x + display.w &&
         place.y + size.h <= display.y + display.h;
}

}  // namespace host::window
