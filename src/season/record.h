#pragma once
// The manager's record page, the way back to it from the hub's screens, and the two sackings.

#include "game/game.h"
#include "shell/screens.h"

namespace season {

void draw_manager_record(game::Game& g);
// The top bar of the hub's child screens: back, with the hub's page redrawn.
shell::ScreenResult back_to_hub(game::Game& g);
[[noreturn]] void sack_relegated(game::Game& g);
[[noreturn]] void sack_for_money(game::Game& g);

}  // namespace season
