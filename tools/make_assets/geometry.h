// The match's own numbers that the pictures have to agree with: where the lines
// of the pitch lie and where the players stand at a kick-off.
#pragma once

#include <array>
#include <string_view>

#include "match/layouts.h"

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

// Where the players stand at a kick-off: the match's own table.
inline constexpr const auto& kKickOffLayouts = match::FormationLayouts;

}  // namespace assets
