// PITCH.EGA: the match view's pitch, drawn from the match geometry. Lines across
// the pitch are straight rows; lines along it run between the two slanting goal
// lines, so a place on the pitch is given as (u, y): u the fraction of the way
// from the left goal line to the right one, y the screen row.
#include <algorithm>
#include <cmath>
#include <vector>

#include "builders.h"
#include "geometry.h"
#include "random.h"

namespace assets {
namespace {

constexpr std::uint8_t kLine = kWhite;
constexpr int kStripes = 16;
constexpr double kPi = 3.14159265358979;

double field_x(double u, double y) {
  const double left = left_goal_line_exact(y);
  return left + u * (right_goal_line_exact(y) - left);
}

int field_column(double u, double y) { return static_cast<int>(std::floor(field_x(u, y))); }

double field_u(int x, int y) {
  const double left = left_goal_line_exact(y);
  return (x - left) / (right_goal_line_exact(y) - left);
}

bool on_field(double u, int y) { return u >= 0.0 && u <= 1.0 && y >= kFarTouchline && y <= kNearTouchline; }

// A line of constant u, one pixel a row.
void along(Image& image, double u, int y1, int y2) {
  for (int y = y1; y <= y2; ++y) image.set(field_column(u, y), y, kLine);
}

// An ellipse in pitch space (radii in u and in rows), drawn where `keep` allows.
template <typename Keep>
void field_ellipse(Image& image, double cu, double cy, double ru, double ry, Keep keep) {
  constexpr int kSteps = 720;
  for (int i = 0; i < kSteps; ++i) {
    const double angle = 2.0 * kPi * i / kSteps;
    const double u = cu + ru * std::cos(angle);
    const int y = static_cast<int>(std::lround(cy + ry * std::sin(angle)));
    if (keep(u, y)) image.set(field_column(u, y), y, kLine);
  }
}

void grass(Image& image) {
  for (int y = 0; y <= kNearTouchline; ++y)
    for (int x = 0; x < 320; ++x) {
      const double u = field_u(x, y);
      const int stripe = static_cast<int>(std::floor(u * kStripes));
      std::uint8_t colour = kGreen;
      if (on_field(u, y) && stripe % 2 == 1) colour = (x + y) % 2 ? kLightGreen : kGreen;
      image.set(x, y, colour);
    }
}

void markings(Image& image) {
  image.hline(left_goal_line(kFarTouchline), right_goal_line(kFarTouchline), kFarTouchline, kLine);
  image.hline(left_goal_line(kNearTouchline), right_goal_line(kNearTouchline), kNearTouchline, kLine);
  for (int y = kFarTouchline; y <= kNearTouchline; ++y) {
    image.set(left_goal_line(y), y, kLine);
    image.set(right_goal_line(y), y, kLine);
  }
  along(image, 0.5, kFarTouchline, kNearTouchline);  // halfway line
  const auto anywhere = [](double, int) { return true; };
  field_ellipse(image, 0.5, kCentreSpot.y, 0.085, 15.0, anywhere);
  image.fill(kCentreSpot.x, kCentreSpot.y - 1, 2, 2, kLine);

  constexpr double kBoxDepth = 0.155, kSixDepth = 0.055, kSpotDepth = 0.105;
  constexpr int kBoxTop = 27, kBoxBottom = 86, kSixTop = 42, kSixBottom = 71;
  for (int end = 0; end < 2; ++end) {
    const auto u = [end](double depth) { return end == 0 ? depth : 1.0 - depth; };
    along(image, u(kBoxDepth), kBoxTop, kBoxBottom);
    along(image, u(kSixDepth), kSixTop, kSixBottom);
    for (int y : {kBoxTop, kBoxBottom}) image.hline(field_column(u(0), y), field_column(u(kBoxDepth), y), y, kLine);
    for (int y : {kSixTop, kSixBottom}) image.hline(field_column(u(0), y), field_column(u(kSixDepth), y), y, kLine);
    image.fill(field_column(u(kSpotDepth), kCentreSpot.y), kCentreSpot.y - 1, 2, 2, kLine);
    const auto outside_box = [&](double v, int) { return end == 0 ? v > kBoxDepth : v < 1.0 - kBoxDepth; };
    field_ellipse(image, u(kSpotDepth), kCentreSpot.y, 0.085, 15.0, outside_box);
    for (int y : {kFarTouchline, kNearTouchline})
      field_ellipse(image, u(0), y, 0.012, 3.0, [](double v, int row) { return on_field(v, row); });
  }
}

bool inside_polygon(const std::vector<Point>& corners, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Point a = corners[i], b = corners[j];
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / double(b.y - a.y)) inside = !inside;
  }
  return inside;
}

// A goal stands outside each goal line: posts and crossbar eight rows high at the
// ends of the goal mouth, and a net back to a frame six columns behind the line.
void goal(Image& image, int end) {
  constexpr int kHeight = 8, kBackHeight = 6, kDepth = 6;
  const int out = end == 0 ? -1 : 1;
  const auto front = [end](int y) { return end == 0 ? left_goal_line(y) : right_goal_line(y); };
  const Point far_foot{front(kGoalMouthTop), kGoalMouthTop}, near_foot{front(kGoalMouthBottom), kGoalMouthBottom};
  const Point far_top{far_foot.x, far_foot.y - kHeight}, near_top{near_foot.x, near_foot.y - kHeight};
  const Point near_back{near_foot.x + out * kDepth, near_foot.y}, near_back_top{near_back.x, near_back.y - kBackHeight};
  const Point far_back_top{far_foot.x + out * kDepth, far_foot.y - kBackHeight};
  const std::vector<Point> outline = {far_top, far_foot, near_foot, near_back, near_back_top, far_back_top};
  for (int y = far_top.y; y <= near_foot.y; ++y)
    for (int x = near_back.x - kDepth; x <= near_back.x + kDepth; ++x)
      if (inside_polygon(outline, x + 0.5, y + 0.5) && (x % 2 == 0 || y % 2 == 0)) image.set(x, y, kLightGrey);
  // The back of the frame, then the front in white.
  image.line(far_back_top.x, far_back_top.y, near_back_top.x, near_back_top.y, kLightGrey);
  image.vline(near_back.x, near_back_top.y, near_back.y, kLightGrey);
  image.line(near_back.x, near_back.y, near_foot.x, near_foot.y, kLightGrey);
  image.line(far_top.x, far_top.y, far_back_top.x, far_back_top.y, kLightGrey);
  image.line(near_top.x, near_top.y, near_back_top.x, near_back_top.y, kLightGrey);
  image.vline(far_foot.x, far_top.y, far_foot.y, kWhite);
  image.vline(near_foot.x, near_top.y, near_foot.y, kWhite);
  image.line(far_top.x, far_top.y, near_top.x, near_top.y, kWhite);
}

// Above the far touchline: a strip of crowd and a row of advertising boards.
void stand(const Sources& sources, Image& image) {
  Random random(1989);
  const std::uint8_t crowd[] = {kBlack, kDarkGrey, kBrown, kLightRed, kLightGrey, kBlue, kRed, kYellow, kWhite};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 320; ++x) image.set(x, y, crowd[random.between(0, 8)]);
  struct Board {
    const char* text;
    std::uint8_t paper, ink;
  };
  const Board boards[] = {{"GAFFER", kBlue, kYellow},   {"PIES", kWhite, kRed},     {"GOAL!", kRed, kWhite},
                          {"TICKETS", kYellow, kBlue},  {"KICK OFF", kBlue, kWhite}, {"HOT TEA", kWhite, kBrown},
                          {"SPORT", kRed, kYellow},    {"GAFFER", kYellow, kRed}};
  int x = 0;
  for (int i = 0; x < 320; ++i) {
    const Board& board = boards[i % 8];
    const int width = 40;
    image.fill(x, 3, width, 7, board.paper);
    image.hline(x, x + width - 1, 9, kBlack);
    image.vline(x + width - 1, 3, 9, kBlack);
    sources.labels.draw_centred(image, x + width / 2, 4, board.text, board.ink);
    x += width;
  }
}

// Below the near touchline stays black for the score line and the team sheet;
// under the kick-length marker runs a faint scale. The marker stands at
// x = 163 + 1.5 x length, its tip three columns in.
void kick_scale(Image& image) {
  constexpr int kScaleRow = 197;
  for (int value = 2; value <= 100; value += 2) {
    const int x = 163 + value + value / 2 + 3;
    image.set(x, kScaleRow, kDarkGrey);
    if (value % 20 == 0) image.set(x, kScaleRow - 1, kLightGrey);
  }
}

}  // namespace

Image draw_pitch_field(const Sources& sources) {
  Image image(320, 200, kBlack);
  grass(image);
  stand(sources, image);
  markings(image);
  goal(image, 0);
  goal(image, 1);
  return image;
}

Image draw_pitch(const Sources& sources) {
  Image image = draw_pitch_field(sources);
  kick_scale(image);
  return image;
}

}  // namespace assets
