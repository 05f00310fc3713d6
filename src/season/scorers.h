#pragma once
// Who scored a goal: a position drawn by percent, or a foreign international for a
// club outside the first division.

#include <cstdint>

#include "game/game.h"

namespace season {

// The player who scored one goal of `club` (credited with it), or 0 when the club has
// nobody who could have scored.
uint16_t pick_scorer(game::Game& g, int club);

}  // namespace season
