#pragma once
// The screen of one league table: the home, the away or the full table.

#include "game/game.h"
#include "season/league_table.h"

namespace season {

// The table screen: two pages of ten clubs in league order.
void show_league_table(game::Game& g, Table table);

}  // namespace season
