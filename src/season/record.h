#pragma once
// The manager's record page, the season end, promotion, and the two sackings.

#include "game/game.h"
#include "shell/screens.h"

namespace season {

void draw_manager_record(game::Game& g);
// The top bar of the hub's child screens: back, with the hub's page redrawn.
shell::ScreenResult back_to_hub(game::Game& g);
void end_season(game::Game& g);
void promote_clubs(game::Game& g);
[[noreturn]] void sack_relegated(game::Game& g);
[[noreturn]] void sack_for_money(game::Game& g);

}  // namespace season
