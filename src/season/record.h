#pragma once
// The manager's record page, the season end, promotion, and the two sackings.

#include "game/game.h"

namespace season {

void draw_manager_record(game::Game& g);
void end_season(game::Game& g);
void promote_clubs(game::Game& g);
[[noreturn]] void sack_relegated(game::Game& g);
[[noreturn]] void sack_for_money(game::Game& g);

}  // namespace season
