#pragma once
// The transfer market of the club office: buying from the first division and the
// three pools, selling, and the contract talks every purchase goes through.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/game.h"
#include "shell/screens.h"
#include "text/script.h"

namespace transfers {

// Office buttons 3, 4 and 5.
shell::ScreenResult transfer_market(game::Game& g);
shell::ScreenResult sell_player(game::Game& g);
shell::ScreenResult negotiate_contract(game::Game& g);

void buy_from_club(game::Game& g);

enum class Pool { kOtherDivisions, kSchoolBoys, kForeign };
// Offers the pool's next free player at the pool's price.
void offer_pool_player(game::Game& g, Pool pool);
// Moves the pool's cursor to its next free record and makes him current_player;
// false only when every record of the pool is under contract.
bool advance_pool_cursor(game::Game& g, Pool pool);
// Shows current_player as one of no club and offers him for current_worth.
void offer_player(game::Game& g);

// Draws the question with YES and NO below it and waits for one of them.
bool confirm_yes_no(game::Game& g, text::Script question);
// Asks the question; on YES come the contract talks and, if the player agrees, the move.
void purchase(game::Game& g, text::Script question);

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
