#pragma once
// Connects the layers of the game: the layout scripts' routines, which call up into the
// layers above, and the display back-end.

#include "display/display.h"
#include "game/game.h"

namespace program {

game::Links game_links();
// Gives a game its links and its display back-end; every game the program or a test
// runs needs them before it starts.
inline void connect(game::Game& g) {
  g.links = game_links();
  display::attach(g);
}

}  // namespace program
