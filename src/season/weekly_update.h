#pragma once
// The attribute limits after every calendar pass and the managed club's weekly update.

#include "game/game.h"

namespace season {

void clamp_attributes(game::Game& g);
void weekly_squad_update(game::Game& g);

}  // namespace season
