#pragma once
// Connects the layers of the game: what the lower ones call in those above them.

#include "game/game.h"

namespace program {

game::Links game_links();
// Gives a game its links; every game the program or a test runs needs them.
inline void connect(game::Game& g) { g.links = game_links(); }

}  // namespace program
