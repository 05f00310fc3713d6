#pragma once
// The formation screen's pick list: the squad, picked and dropped with a click each.

#include "game/game.h"
#include "shell/screens.h"

namespace squad {

shell::ScreenResult pick_players(game::Game& g);

}  // namespace squad
