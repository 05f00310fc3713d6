#pragma once
// The text layer's state, kept in game::Game: where text goes and how numbers are
// printed, the sub-scripts, and the club and player in focus that scripts print.

#include <cstdint>
#include <vector>

#include "data/ids.h"

namespace text {

struct TextState {
  uint16_t cursor = 0;        // 40 x pixel row + character column
  uint16_t number_width = 0;  // 0 = no fill
  // Sub-scripts that scripts pull in by number (opcode 02).
  std::vector<std::vector<uint8_t>> sub_scripts;
};

// The club and player in focus, read by scripts and field printers.
struct Focus {
  data::ClubPlace current_club;    // kNoClubPlace shows no_club
  data::PlayerRef current_player;
  uint16_t current_worth = 0;
  uint16_t current_wages = 0;
};

}  // namespace text
