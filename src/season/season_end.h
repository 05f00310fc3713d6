#pragma once
// The end of a season: honours, prize money, the final table, relegation and promotion.

#include "game/game.h"

namespace season {

void end_season(game::Game& g);
void promote_clubs(game::Game& g);

}  // namespace season
