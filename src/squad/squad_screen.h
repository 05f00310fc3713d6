#pragma once
// The squad screen: the reserve game, the injury list, any club's player cards.

#include "game/game.h"
#include "shell/screens.h"

namespace squad {

extern const shell::ScreenDescriptor kSquadScreen;

shell::ScreenResult reserve_game(game::Game& g);
shell::ScreenResult injury_list(game::Game& g);
shell::ScreenResult view_player(game::Game& g);

}  // namespace squad
