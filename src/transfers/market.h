#pragma once
// The transfer market of the club office: its four markets, and the purchase every offer
// of a player ends in.

#include "game/game.h"
#include "shell/screens.h"
#include "text/script.h"

namespace transfers {

// Office button 3.
shell::ScreenResult transfer_market(game::Game& g);

// Draws the question with YES and NO below it and waits for one of them.
bool confirm_yes_no(game::Game& g, text::Script question);
// Asks the question; on YES come the contract talks and, if the player agrees, the move.
void purchase(game::Game& g, text::Script question);

}  // namespace transfers
