#pragma once
// The formation screen's page: the formation, the pick list and the position changes show on it.

#include "game/game.h"

namespace squad {

// The screen's page: its header strip over an empty text area. Its top bar goes
// back to the screen that opened it, which says how.
void draw_formation_screen(game::Game& g);

}  // namespace squad
