#pragma once
// The three pools of players of no first-division club, each offered in turn at its price.

#include "game/game.h"

namespace transfers {

enum class Pool { kOtherDivisions, kSchoolBoys, kForeign };
// Offers the pool's next free player at the pool's price.
void offer_pool_player(game::Game& g, Pool pool);
// Moves the pool's cursor to its next free record and makes him current_player;
// false only when every record of the pool is under contract.
bool advance_pool_cursor(game::Game& g, Pool pool);
// Shows current_player as one of no club and offers him for current_worth.
void offer_player(game::Game& g);

}  // namespace transfers
