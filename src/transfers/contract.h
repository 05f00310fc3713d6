#pragma once
// The contract talks every purchase goes through, and those with one of the manager's own
// players: the table of lengths and rates the player is offered.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/game.h"
#include "shell/screens.h"

namespace transfers {

// Office button 5.
shell::ScreenResult negotiate_contract(game::Game& g);

struct ContractLine {
  uint16_t games;
  uint8_t rate;
  std::string_view text;
};
inline constexpr std::array<ContractLine, 7> kContractTable{{
    {60, 1, "  60     =     1X "},
    {120, 2, " 120     =     2X "},
    {180, 3, " 180     =     3X "},
    {230, 4, " 230     =     4X "},
    {290, 5, " 290     =     5X "},
    {350, 6, " 350     =     6X "},
    {400, 7, " 400     =     7X "},
}};

}  // namespace transfers
