#pragma once
// The season-start cup draw and the cup result lists.

#include "data/cup_lists.h"
#include "game/game.h"

namespace season {

// The cup_base words in their saved order.
enum CupBase : int { kLeagueCupBase, kUefaCupBase, kEuropeanCupBase, kEfaCupBase, kFaCupBase };
void draw_cups(game::Game& g);
void reset_cup_results(game::Game& g);

// The five cups by calendar code order.
enum class Cup : int { LeagueCup, UefaCup, EfaCup, EuropeanCup, FaCup };

// Calendar handlers of codes 3-7 and 1.
void play_cup_game(game::Game& g, Cup cup);
void play_charity_shield(game::Game& g);
// At the season end: the league champion, or the runner-up when that is the managed club.
void choose_charity_opponent(game::Game& g);

}  // namespace season
