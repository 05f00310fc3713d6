#pragma once
// The formation screen's position changes: a player of the squad given another position.

#include "game/game.h"
#include "shell/screens.h"

namespace squad {

shell::ScreenResult change_position(game::Game& g);

}  // namespace squad
