#pragma once
// The routines that layout scripts call by number.

#include "game/game.h"
#include "text/script.h"

namespace text {

void call_routine(game::Game& g, Routine routine);

}  // namespace text
