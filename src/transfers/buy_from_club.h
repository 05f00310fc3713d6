#pragma once
// Buying from a first-division club: one player of its squad, when he is for sale.

#include "game/game.h"

namespace transfers {

void buy_from_club(game::Game& g);

}  // namespace transfers
