#pragma once
// The formation screen's choice of formation: its diagram and the six shapes to pick from.

#include "game/game.h"
#include "shell/screens.h"

namespace squad {

shell::ScreenResult choose_formation(game::Game& g);

}  // namespace squad
