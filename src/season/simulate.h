#pragma once
// Setting up a game and drawing its result from the two strengths.

#include <cstdint>

#include "game/game.h"

namespace season {

// Sets up g.season.match from a pair of club numbers, as the fixture sets hold them,
// writes the two clubs into `pair`, and counts a game for the first eleven of every
// club in it other than the managed club.
void prepare_match(game::Game& g, data::ClubNumber home, data::ClubNumber away, season::FixturePair& pair);
// The line of the result odds for two strengths: 10 for equal tens, 0-19.
int result_index(uint16_t home_strength, uint16_t away_strength);
// Fills the goals and the result code of g.season.match from its two strengths.
void simulate_result(game::Game& g);

}  // namespace season
