#pragma once
// The strength of a club's eleven: what the pick list shows and what a simulated
// game is decided by.

#include <cstdint>

#include "data/records.h"
#include "game/game.h"

namespace squad {

// ((the four skills) / 4 + speed) / 2, skills and speed read as signed bytes.
uint16_t base_rating(const data::PlayerRecord& p);
// The base rating with the adjustments of the player's position (0 for N/A).
uint16_t player_rating(const data::PlayerRecord& p);
// 0-1100 from the club's PICKED players; the managed club also pays for a missing
// goalkeeper and, outside the top three, for picked lines that do not fit its formation.
int team_rating(game::Game& g, data::ClubIndex club);
// team_rating / 11: 0-100.
uint16_t team_strength(game::Game& g, data::ClubIndex club);

}  // namespace squad
