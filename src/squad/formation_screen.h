#pragma once
// The formation screen: the formation, the pick list of the eleven, position changes.

#include "game/game.h"
#include "shell/screens.h"

namespace squad {

extern const shell::ScreenDescriptor kFormationScreen;

shell::ScreenResult choose_formation(game::Game& g);
shell::ScreenResult pick_players(game::Game& g);
shell::ScreenResult change_position(game::Game& g);

}  // namespace squad
