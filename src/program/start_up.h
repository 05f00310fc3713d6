#pragma once
// The program's start: the machine checked, the files loaded, the font given to the
// host, the title held, the keyboard taken over and the league's fixtures built.

#include "game/game.h"
#include "session/session.h"

namespace program {

void start_up(game::Game& g, session::Session& session);

}  // namespace program
