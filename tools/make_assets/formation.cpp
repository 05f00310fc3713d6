// The formation screen's diagram: six 64x64 boxes, three across and two down, in
// the order of the formations (4-2-4 4-3-3 4-4-2 / 5-3-2 5-4-1 4-5-1). Each box
// shows our half of the pitch with the eleven where they line up at a kick-off,
// and the formation's name below.
#include <cmath>

#include "builders.h"
#include "geometry.h"

namespace assets {
namespace {

constexpr int kBox = 64;

// The match's left half and a little more (x 0-175, rows 11-106) shrunk into the
// top of a box.
struct MiniPitch {
  int left, top;
  double sx(double x) const { return left + 3.0 + x * 0.33; }
  double sy(double y) const { return top + 4.0 + (y - kFarTouchline) * 0.41; }
  int px(double x) const { return static_cast<int>(std::floor(sx(x))); }
  int py(double y) const { return static_cast<int>(std::lround(sy(y))); }
};

void mini_pitch(Image& image, const MiniPitch& pitch) {
  const int far = pitch.py(kFarTouchline), near = pitch.py(kNearTouchline);
  const int half = pitch.px(155.5), end = pitch.px(175);
  for (int y = far; y <= near; ++y) {
    const double match_y = kFarTouchline + (y - far) * double(kNearTouchline - kFarTouchline) / (near - far);
    const int goal_line = pitch.px(left_goal_line_exact(match_y));
    for (int x = pitch.left + 1; x <= end; ++x) {
      const bool striped = x > goal_line && ((x - goal_line) / 5) % 2 == 1;
      image.set(x, y, striped && (x + y) % 2 ? kLightGreen : kGreen);
    }
    image.set(goal_line, y, kWhite);
    image.set(half, y, kWhite);
    // Penalty area and its arc, in the same slant as the goal line.
    const int box = pitch.px(left_goal_line_exact(match_y) + 43.0 - (match_y - kFarTouchline) * 0.02);
    if (y >= pitch.py(27) && y <= pitch.py(86)) image.set(box, y, kWhite);
    if (y >= pitch.py(kGoalMouthTop) && y <= pitch.py(kGoalMouthBottom)) {
      image.set(goal_line - 1, y, kLightGrey);
      image.set(goal_line - 2, y, kLightGrey);
    }
  }
  image.hline(pitch.px(left_goal_line_exact(kFarTouchline)), end, far, kWhite);
  image.hline(pitch.px(left_goal_line_exact(kNearTouchline)), end, near, kWhite);
  for (int y : {27, 86}) image.hline(pitch.px(left_goal_line_exact(y)), pitch.px(left_goal_line_exact(y) + 43.0), pitch.py(y), kWhite);
  // The centre circle, as far as the box shows it.
  for (int i = 0; i < 360; ++i) {
    const double angle = 3.14159265358979 * i / 180.0;
    const int x = static_cast<int>(std::lround(pitch.sx(155.5 + 23.0 * std::cos(angle))));
    if (x <= end) image.set(x, static_cast<int>(std::lround(pitch.sy(kCentreSpot.y + 15.0 * std::sin(angle)))), kWhite);
  }
  image.set(half, pitch.py(kCentreSpot.y), kWhite);
  image.set(half + 1, pitch.py(kCentreSpot.y), kWhite);
}

// A player as a small round counter with a dark rim, centred on his body.
void counter(Image& image, int x, int y, std::uint8_t shirt, std::uint8_t rim) {
  image.fill(x - 1, y - 1, 3, 3, shirt);
  image.set(x - 1, y - 1, rim == kBlack ? shirt : rim);
  image.hline(x - 1, x + 1, y + 2, kBlack);
  image.vline(x + 2, y - 1, y + 1, kBlack);
  image.set(x, y, rim);
}

void box(const Sources& sources, Image& image, int index) {
  const int left = (index % 3) * kBox, top = (index / 3) * kBox;
  // A rounded frame marks the box as a place to click.
  image.hline(left + 2, left + kBox - 3, top, kDarkGrey);
  image.hline(left + 2, left + kBox - 3, top + kBox - 1, kDarkGrey);
  image.vline(left, top + 2, top + kBox - 3, kDarkGrey);
  image.vline(left + kBox - 1, top + 2, top + kBox - 3, kDarkGrey);
  image.set(left + 1, top + 1, kDarkGrey);
  image.set(left + kBox - 2, top + 1, kDarkGrey);
  image.set(left + 1, top + kBox - 2, kDarkGrey);
  image.set(left + kBox - 2, top + kBox - 2, kDarkGrey);

  const MiniPitch pitch{left, top};
  mini_pitch(image, pitch);
  const auto& layout = kKickOffLayouts[static_cast<std::size_t>(index)];
  for (std::size_t slot = 0; slot < layout.size(); ++slot) {
    // A player's place is his sprite's left column and the row under his feet;
    // the counter goes where his body is.
    const int x = pitch.px(layout[slot].x + 4), y = pitch.py(layout[slot].y - 6);
    counter(image, x, y, slot == 0 ? kYellow : kLightRed, slot == 0 ? kBrown : kRed);
  }
  const auto name = kFormationNames[static_cast<std::size_t>(index)];
  sources.font.draw(image, left + (kBox - GameFont::width(name)) / 2, top + 50, name, kWhite, kBlack);
}

}  // namespace

Image draw_formation_diagram(const Sources& sources) {
  Image image(192, 128, kBlack);
  for (int index = 0; index < 6; ++index) box(sources, image, index);
  return image;
}

}  // namespace assets
