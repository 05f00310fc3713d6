#pragma once
// The squad screen: the reserve game, the injury list, any club's player cards.

#include "game/game.h"
#include "shell/screens.h"

namespace squad {

// The screen's page: its header strip over an empty text area. Its top bar goes
// back to the screen that opened it, which says how.
void draw_squad_screen(game::Game& g);
shell::ScreenResult reserve_game(game::Game& g);
shell::ScreenResult injury_list(game::Game& g);
shell::ScreenResult view_player(game::Game& g);

}  // namespace squad
