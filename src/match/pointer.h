#pragma once
// The manager's commands in the match: the pointer picks up a standing player of his
// and sends him where it is clicked.

#include "game/game.h"

namespace match {

// Once a frame: poll, pick up or send, drop on the right button, draw the pointer.
void update_match_pointer(game::Game& g);

}  // namespace match
