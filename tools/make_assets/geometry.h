// The match's own numbers that the pictures have to agree with: where the lines
// of the pitch lie and where the players stand at a kick-off.
#pragma once

#include <array>
#include <string_view>

namespace assets {

struct Point {
  int x;
  int y;
};

// The pitch is seen from the side: the far touchline is row 11, the near one row
// 106, and the goal lines slant outwards towards the viewer. The ball is over the
// left goal line when x <= (116 - y) / 5 and over the right one when
// x >= (y + 1439) / 5, so the lines are drawn on exactly those columns.
inline constexpr int kFarTouchline = 11;
inline constexpr int kNearTouchline = 106;
inline constexpr int kGoalMouthTop = 49;
inline constexpr int kGoalMouthBottom = 64;
inline constexpr Point kCentreSpot{155, 56};
// The score line, the clock and the team sheet are printed from this row down.
inline constexpr int kFirstTextRow = 107;

constexpr int left_goal_line(int y) { return (116 - y) / 5; }
constexpr int right_goal_line(int y) { return (y + 1439) / 5; }
// The same lines without rounding, for drawing the lines between them.
constexpr double left_goal_line_exact(double y) { return (116.0 - y) / 5.0; }
constexpr double right_goal_line_exact(double y) { return (y + 1439.0) / 5.0; }

inline constexpr std::array<std::string_view, 6> kFormationNames = {"4-2-4", "4-3-3", "4-4-2", "5-3-2", "5-4-1", "4-5-1"};

// Where the manager's eleven stand at a kick-off in each formation, slot 0 the
// goalkeeper, slot 8 on the centre spot.
inline constexpr std::array<std::array<Point, 11>, 6> kKickOffLayouts = {{
    {{{18, 57}, {76, 21}, {70, 100}, {74, 45}, {72, 69}, {110, 70}, {155, 25}, {112, 44}, {155, 56}, {153, 64}, {155, 94}}},
    {{{18, 57}, {76, 21}, {70, 100}, {74, 45}, {72, 69}, {110, 57}, {155, 25}, {112, 40}, {155, 56}, {108, 85}, {153, 64}}},
    {{{18, 57}, {76, 21}, {70, 100}, {74, 45}, {72, 69}, {110, 74}, {114, 25}, {112, 55}, {155, 56}, {108, 95}, {153, 64}}},
    {{{18, 57}, {76, 21}, {70, 100}, {74, 45}, {72, 69}, {66, 60}, {119, 35}, {110, 59}, {155, 56}, {118, 80}, {153, 64}}},
    {{{18, 57}, {76, 21}, {70, 100}, {74, 45}, {72, 69}, {66, 60}, {124, 25}, {114, 47}, {155, 56}, {110, 67}, {123, 90}}},
    {{{18, 57}, {76, 21}, {70, 100}, {74, 45}, {72, 69}, {102, 60}, {128, 25}, {114, 43}, {155, 56}, {114, 67}, {124, 94}}},
}};

// The opponent's single layout, whatever the club.
inline constexpr std::array<Point, 11> kOpponentLayout = {
    {{290, 57}, {246, 100}, {240, 20}, {242, 45}, {244, 77}, {210, 25}, {210, 57}, {208, 93}, {177, 57}, {159, 80}, {170, 28}}};

}  // namespace assets
