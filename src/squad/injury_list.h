#pragma once
// The squad screen's injury list: the managed club's injured players and their fitness.

#include "game/game.h"
#include "shell/screens.h"

namespace squad {

shell::ScreenResult injury_list(game::Game& g);

}  // namespace squad
