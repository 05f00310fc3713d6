#pragma once
// Selling a player of the managed club's squad, while the board lets it keep enough.

#include "game/game.h"
#include "shell/screens.h"

namespace transfers {

// Office button 4.
shell::ScreenResult sell_player(game::Game& g);

}  // namespace transfers
