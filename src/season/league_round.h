#pragma once
// League rounds: the fixture set each plays, its ten games and the tables they go into.

#include <cstdint>

#include "game/game.h"
#include "season/league_table.h"

namespace season {

// The fixture set (1-38) played in each league round.
extern const uint8_t kRoundOrder[kFixtureSets];

// Calendar handler of a league round: all ten games, the tables, the ten cards.
void play_league_round(game::Game& g);
// Adds one finished league game to the home and away tables.
void record_league_result(game::Game& g, const data::MatchRecord& match);

}  // namespace season
