#pragma once
// Where the players stand at a kick-off: the manager's eleven in each of the six
// formations, and the opponent's eleven, whatever the club (also their home places).
// The formation screen's diagram is drawn from the same numbers.

#include <array>
#include <cstdint>

namespace match {

struct Spot {
  int16_t x;
  int16_t y;
};

// Slot 0 is the goalkeeper; slot 8 of the manager's side stands on the centre spot.
using KickOffLayout = std::array<Spot, 11>;
// Indexed by the managed club's formation.
inline constexpr std::array<KickOffLayout, 6> FormationLayouts = {{
    // 4-2-4
    {{{18, 57}, {76, 21}, {70, 100}, {74, 45}, {72, 69}, {110, 70}, {155, 25}, {112, 44}, {155, 56}, {153, 64}, {155, 94}}},
    // 4-3-3
    {{{18, 57}, {76, 21}, {70, 100}, {74, 45}, {72, 69}, {110, 57}, {155, 25}, {112, 40}, {155, 56}, {108, 85}, {153, 64}}},
    // 4-4-2
    {{{18, 57}, {76, 21}, {70, 100}, {74, 45}, {72, 69}, {110, 74}, {114, 25}, {112, 55}, {155, 56}, {108, 95}, {153, 64}}},
    // 5-3-2
    {{{18, 57}, {76, 21}, {70, 100}, {74, 45}, {72, 69}, {66, 60}, {119, 35}, {110, 59}, {155, 56}, {118, 80}, {153, 64}}},
    // 5-4-1
    {{{18, 57}, {76, 21}, {70, 100}, {74, 45}, {72, 69}, {66, 60}, {124, 25}, {114, 47}, {155, 56}, {110, 67}, {123, 90}}},
    // 4-5-1
    {{{18, 57}, {76, 21}, {70, 100}, {74, 45}, {72, 69}, {102, 60}, {128, 25}, {114, 43}, {155, 56}, {114, 67}, {124, 94}}},
}};
inline constexpr KickOffLayout OpponentLayout = {
    {{290, 57}, {246, 100}, {240, 20}, {242, 45}, {244, 77}, {210, 25}, {210, 57}, {208, 93}, {177, 57}, {159, 80}, {170, 28}}};

inline constexpr Spot kCentreSpot{155, 56};

// The spots of a restart at the top and at the bottom of the pitch.
struct SpotPair {
  Spot top, bottom;
  int threshold;  // last_ball_y below this: the top spot
};
inline constexpr SpotPair kLeftCorner{{23, 14}, {5, 103}, 56};
inline constexpr SpotPair kRightCorner{{287, 14}, {305, 103}, 56};
inline constexpr SpotPair kLeftGoalKick{{31, 47}, {28, 66}, 56};
inline constexpr SpotPair kRightGoalKick{{279, 47}, {282, 66}, 63};

}  // namespace match
