#pragma once
// The formation screen: the formation, the pick list of the eleven, position changes.

#include "game/game.h"
#include "shell/screens.h"

namespace squad {

// The screen's page: its header strip over an empty text area. Its top bar goes
// back to the screen that opened it, which says how.
void draw_formation_screen(game::Game& g);
shell::ScreenResult choose_formation(game::Game& g);
shell::ScreenResult pick_players(game::Game& g);
shell::ScreenResult change_position(game::Game& g);

}  // namespace squad
