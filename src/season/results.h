#pragma once
// The simulated result of a game, its scorers and the result card.

#include <cstdint>
#include <span>

#include "data/records.h"
#include "game/game.h"

namespace season {

// Sets up g.season.match from a pair of club numbers (club index + 1), writes the two
// club indexes into `pair`, and counts a game for the first eleven of every club in it
// other than the managed club.
void prepare_match(game::Game& g, uint8_t home_number, uint8_t away_number, game::FixturePair& pair);
// The line of the result odds for two strengths: 10 for equal tens, 0-19.
int result_index(uint16_t home_strength, uint16_t away_strength);
// Fills the goals and the result code of g.season.match from its two strengths.
void simulate_result(game::Game& g);
// The player who scored one goal of `club` (credited with it), or 0 when the club has
// nobody who could have scored.
uint16_t pick_scorer(game::Game& g, int club);
// Draws the scorers, prints the card under the caller's heading and waits for a click.
void show_result_card(game::Game& g, const game::FixturePair& pair, std::span<const uint8_t> heading);

}  // namespace season
