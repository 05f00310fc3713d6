#pragma once
// A new game: the manager chooses a club and the playing world is rebuilt.

#include "game/game.h"

namespace career {

// A game that was touched (changed, saved or loaded) is given up only if the manager
// agrees; an untouched one at once.
bool restart_agreed(game::Game& g);
// The club choice, then the world set up for the chosen club.
void new_game(game::Game& g);
// Rebuilds squads, pools, cups, tables and money for managed_club.
void setup_new_game(game::Game& g);

// How many records each first-division club is given, by club index.
int squad_records_of(data::ClubIndex club);

}  // namespace career
