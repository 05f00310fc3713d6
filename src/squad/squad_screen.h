#pragma once
// The squad screen's page, on which the reserve game and the injury list show, and any
// club's player cards.

#include "game/game.h"
#include "shell/screens.h"

namespace squad {

// The screen's page: its header strip over an empty text area. Its top bar goes
// back to the screen that opened it, which says how.
void draw_squad_screen(game::Game& g);
shell::ScreenResult view_player(game::Game& g);

}  // namespace squad
