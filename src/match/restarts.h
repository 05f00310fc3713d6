#pragma once
// Kick-offs, corners, goal kicks, throw-ins and the walk-off at full time: one
// routine per state, run every frame while the state holds.

#include "game/game.h"

namespace match {

void place_for_kickoff(game::Game& g);
void corner_to_opponent(game::Game& g);
void goal_kick_to_managed(game::Game& g);
void goal_kick_to_opponent(game::Game& g);
void corner_to_managed(game::Game& g);
void throw_in_to_opponent(game::Game& g);
void throw_in_to_managed(game::Game& g);
void full_time(game::Game& g);

}  // namespace match
