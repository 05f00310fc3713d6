#pragma once
// The season-start cup draw and the cup result lists.

#include "data/cup_lists.h"
#include "game/game.h"

namespace season {

// The cup_base words in their saved order.
enum CupBase : int { kLeagueCupBase, kUefaCupBase, kEuropeanCupBase, kEfaCupBase, kFaCupBase };
void draw_cups(game::Game& g);
void reset_cup_results(game::Game& g);

}  // namespace season
