#pragma once
// Where the 320x200 picture goes in the window, and which game pixel a window point is.
// Nothing here touches SDL, so the unit tests check it in every build.
//
// The picture is shown at 4:3: a game pixel is 1.2 times as tall as it is wide, as on
// the monitors of the time. It is first enlarged by whole numbers (nearest neighbour)
// into an intermediate texture, then that is scaled smoothly to the window, so the
// pixels stay sharp at any window size.

#include <compare>

namespace host {

inline constexpr int kGameWidth = 320;
inline constexpr int kGameHeight = 200;
// The shape the picture is shown at.
inline constexpr int kAspectWidth = 320;
inline constexpr int kAspectHeight = 240;

struct Size {
  int w = 0;
  int h = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Layout {
  Rect picture;      // output pixels the picture covers; the rest is black bars
  int x_factor = 1;  // whole-number enlargement into the intermediate texture
  int y_factor = 1;
};

// Lays the picture out on `output` real pixels. Smooth: the largest 4:3 rectangle,
// centred, and enlargement factors that make the intermediate texture at least that
// big (at most `max_texture_side` pixels a side). Pixel perfect: whole-number factors
// across and down and no smooth step: the largest pair that keeps 4:3 within 5% (5 and 6
// exactly: 1600x1200; 4 and 5: 1280x1000; 6 and 7), else, in a smaller window, the
// pair nearest that shape.
Layout lay_out(Size output, bool pixel_perfect, int max_texture_side);

// The largest window, as a multiple of 320x240, that fits the desktop's usable area
// with room for a title bar.
int fitting_scale(Size desktop);

// `wanted` when it fits the usable area with room for a title bar, else the largest
// 4:3 size that does.
Size fit_window(Size wanted, Size usable);

// The window for pixel-perfect scaling: the size of the picture at the factors
// lay_out picks for the usable area less room for a title bar.
Size pixel_perfect_window(Size usable);

// A window size the user changed, brought back to 4:3. The side that changed more
// (relative to its old length) is kept. Sizes already within a pixel of 4:3 stay.
Size snap_to_aspect(Size before, Size after);

struct GamePoint {
  int x = 0;
  int y = 0;
  bool inside = false;  // over the picture, not the black bars
  friend bool operator==(const GamePoint&, const GamePoint&) = default;
};

struct WindowPoint {
  int x = 0;
  int y = 0;
};

// Mouse events come in window points; on a HiDPI screen `output` has more pixels than
// `window` has points. The point is clipped to the picture, scaled and clamped.
GamePoint to_game(const Rect& picture, Size window, Size output, WindowPoint point);

// The window point nearest the middle of a game pixel, for moving the host cursor
// where the game put its pointer. to_game of the result gives the pixel back whenever
// a game pixel is at least a window point wide.
WindowPoint to_window(const Rect& picture, Size window, Size output, int game_x, int game_y);

}  // namespace host
