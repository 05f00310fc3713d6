#pragma once
// Who scored a goal: a position drawn by percent, or a foreign international for a
// club outside the first division.

#include <cstdint>

#include "game/game.h"

namespace season {

// The player who scored one goal of `club` (credited with it), or kNoPlayer when the
// club has nobody who could have scored.
data::PlayerRef pick_scorer(game::Game& g, data::ClubIndex club);

}  // namespace season
