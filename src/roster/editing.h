#pragma once
// The change menu's editors: a club's name and a player's details.

#include "game/game.h"
#include "shell/screens.h"

namespace roster {

// The main menu's CHANGE button: TEAM NAMES, PLAYER DETAILS or EXIT. Touches the game.
void change_menu(game::Game& g);

// One club's name; then the change menu ends.
shell::ScreenResult edit_team_name(game::Game& g);
// Any item of one player's card, until EXIT ends the change menu.
shell::ScreenResult edit_player_details(game::Game& g);

}  // namespace roster
