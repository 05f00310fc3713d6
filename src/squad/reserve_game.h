#pragma once
// The squad screen's reserve game: once between matches, up to eleven of the squad train.

#include "game/game.h"
#include "shell/screens.h"

namespace squad {

shell::ScreenResult reserve_game(game::Game& g);

}  // namespace squad
