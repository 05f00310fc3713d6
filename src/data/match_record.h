#pragma once
// The single game being played, as the result simulation and the match view are
// handed it, and the codes of its result.

#include <cstdint>

#include "data/ids.h"

namespace data {

// MatchRecord::result, counted from the home club's side.
enum MatchResult : uint8_t { kHomeWin = 1, kDraw = 2, kAwayWin = 3 };

struct MatchRecord {
  ClubIndex home;
  uint16_t home_strength = 0;  // 0-100
  uint8_t home_goals = 0;
  ClubIndex away;
  uint16_t away_strength = 0;
  uint8_t away_goals = 0;
  uint8_t result = 0;  // a MatchResult
};

}  // namespace data
