#include "host/common/viewport.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <optional>

namespace host {

namespace {

constexpr int kTitleBarRoom = 64;  // window frame and title bar, which the usable area does not leave out

// For positive numbers only.
int64_t ceil_div(int64_t a, int64_t b) { return (a + b - 1) / b; }

// Rounds towards minus infinity: mouse points left of or above the window are negative.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

Rect centred(Size output, int w, int h) { return {(output.w - w) / 2, (output.h - h) / 2, w, h}; }

Layout smooth(Size output, int max_side) {
  int w = output.w, h = output.h;
  if (w * kAspectHeight > h * kAspectWidth) {
    w = h * kAspectWidth / kAspectHeight;  // wider than 4:3: bars left and right
  } else {
    h = w * kAspectHeight / kAspectWidth;  // taller: bars above and below
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  // At least as big as the picture on screen, so the smooth step only ever shrinks a
  // little and each enlarged pixel keeps a hard edge.
  const int x_factor = std::clamp(static_cast<int>(ceil_div(w, kGameWidth)), 1, std::max(1, max_side / kGameWidth));
  const int y_factor = std::clamp(static_cast<int>(ceil_div(h, kGameHeight)), 1, std::max(1, max_side / kGameHeight));
  return {centred(output, w, h), x_factor, y_factor};
}

// How far factors x across and y down are from 4:3, as |1.2 x - y| in tenths.
int shape_error(int x, int y) { return std::abs(12 * x - 10 * y); }

// Within 5% of 4:3: |1.2 x / y - 1| <= 1/20.
bool keeps_shape(int x, int y) { return 2 * shape_error(x, y) <= y; }

std::optional<Layout> whole_numbers(Size output, int max_side) {
  const int widest = std::min(output.w, max_side) / kGameWidth;
  const int tallest = std::min(output.h, max_side) / kGameHeight;
  std::optional<std::pair<int, int>> best, nearest;
  auto area = [](const std::pair<int, int>& f) { return f.first * f.second; };
  for (int x = 1; x <= widest; ++x) {
    for (int y = 1; y <= tallest; ++y) {
      const std::pair<int, int> f{x, y};
      if (keeps_shape(x, y) && (!best || area(f) > area(*best))) best = f;
      // Shape errors compared relative to y without dividing: e1 / y1 < e2 / y2.
      const auto less_off = [&](const std::pair<int, int>& g) {
        const int64_t mine = int64_t{shape_error(x, y)} * g.second;
        const int64_t theirs = int64_t{shape_error(g.first, g.second)} * y;
        return mine < theirs || (mine == theirs && area(f) > area(g));
      };
      if (!nearest || less_off(*nearest)) nearest = f;
    }
  }
  const auto chosen = best ? best : nearest;
  if (!chosen) return std::nullopt;
  const auto [x, y] = *chosen;
  return Layout{centred(output, x * kGameWidth, y * kGameHeight), x, y};
}

// One axis of the mapping: the picture covers output pixels [start, start + length).
struct Axis {
  int start;
  int length;
  int game;    // game pixels along the axis
  int window;  // window points along the axis
  int output;  // output pixels along the axis
};

// The output pixel under the middle of a window point.
int64_t output_pixel(const Axis& a, int point) {
  if (a.window <= 0) return point;
  return floor_div((2 * int64_t{point} + 1) * a.output, 2 * int64_t{a.window});
}

int game_pixel(const Axis& a, int point, bool& inside) {
  const int64_t pixel = output_pixel(a, point);
  inside = inside && pixel >= a.start && pixel < a.start + a.length;
  if (a.length <= 0) return 0;
  const int64_t clipped = std::clamp<int64_t>(pixel, a.start, a.start + a.length - 1);
  const int64_t scaled = (clipped - a.start) * a.game / a.length;
  return static_cast<int>(std::clamp<int64_t>(scaled, 0, a.game - 1));
}

int window_point(const Axis& a, int game) {
  if (a.output <= 0 || a.game <= 0) return 0;
  // The output pixels that show this game pixel, by the rounding game_pixel uses.
  const int64_t first = a.start + ceil_div(int64_t{game} * a.length, a.game);
  const int64_t last = a.start + ceil_div((int64_t{game} + 1) * a.length, a.game) - 1;
  const int64_t middle = (first + last) / 2;
  // The window point over the middle one; a neighbour when rounding pushed it off the pixel.
  const int64_t guess = floor_div(middle * a.window, a.output);
  for (const int64_t point : {guess, guess + 1, guess - 1}) {
    const int64_t pixel = output_pixel(a, static_cast<int>(point));
    if (pixel >= first && pixel <= last) return static_cast<int>(point);
  }
  return static_cast<int>(guess);
}

}  // namespace

Layout lay_out(Size output, bool pixel_perfect, int max_texture_side) {
  output = {std::max(output.w, 1), std::max(output.h, 1)};
  if (pixel_perfect) {
    if (const auto layout = whole_numbers(output, max_texture_side)) return *layout;
    // Smaller than one game pixel per output pixel: nothing whole fits, so shrink smoothly.
  }
  return smooth(output, max_texture_side);
}

int fitting_scale(Size desktop) {
  return std::max(1, std::min(desktop.w / kAspectWidth, (desktop.h - kTitleBarRoom) / kAspectHeight));
}

Size fit_window(Size wanted, Size usable) {
  // 4k x 3k: exactly 4:3.
  const int k = std::max(1, std::min(usable.w / 4, (usable.h - kTitleBarRoom) / 3));
  const Size largest{std::max(4 * k, kAspectWidth), std::max(3 * k, kAspectHeight)};
  if (wanted.w <= largest.w && wanted.h <= largest.h) return wanted;
  return largest;
}

Size pixel_perfect_window(Size usable) {
  const Layout l = lay_out({usable.w, usable.h - kTitleBarRoom}, true, 1 << 15);
  return {kGameWidth * l.x_factor, kGameHeight * l.y_factor};
}

Size snap_to_aspect(Size before, Size after) {
  if (std::abs(after.w * kAspectHeight - after.h * kAspectWidth) <= kAspectWidth) return after;
  // Compare the relative changes |dw| / w and |dh| / h without dividing.
  const int64_t width_change = int64_t{std::abs(after.w - before.w)} * std::max(before.h, 1);
  const int64_t height_change = int64_t{std::abs(after.h - before.h)} * std::max(before.w, 1);
  Size snapped = after;
  if (width_change >= height_change) {
    snapped.h = (after.w * kAspectHeight + kAspectWidth / 2) / kAspectWidth;
  } else {
    snapped.w = (after.h * kAspectWidth + kAspectHeight / 2) / kAspectHeight;
  }
  if (snapped.w < kAspectWidth || snapped.h < kAspectHeight) return {kAspectWidth, kAspectHeight};
  return snapped;
}

GamePoint to_game(const Rect& picture, Size window, Size output, WindowPoint point) {
  GamePoint game{0, 0, true};
  game.x = game_pixel({picture.x, picture.w, kGameWidth, window.w, output.w}, point.x, game.inside);
  game.y = game_pixel({picture.y, picture.h, kGameHeight, window.h, output.h}, point.y, game.inside);
  return game;
}

WindowPoint to_window(const Rect& picture, Size window, Size output, int game_x, int game_y) {
  return {window_point({picture.x, picture.w, kGameWidth, window.w, output.w}, game_x),
          window_point({picture.y, picture.h, kGameHeight, window.h, output.h}, game_y)};
}

}  // namespace host
