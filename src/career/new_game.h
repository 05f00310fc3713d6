#pragma once
// A new game: the manager chooses a club and the playing world is rebuilt.

#include "game/game.h"

namespace career {

// The main menu's new-game handler, also run by every restart.
void new_game(game::Game& g);
// Rebuilds squads, pools, cups, tables and money for managed_club.
void setup_new_game(game::Game& g);

// How many records each first-division club is given, by club index.
int squad_records_of(data::ClubIndex club);

}  // namespace career
