#pragma once
// The cup games and the charity shield as the calendar plays them, and what one played
// cup game means for the managed club.

#include <string_view>

#include "game/game.h"
#include "season/cup_tables.h"

namespace season {

enum class CupVerdict { Undecided, Through, Out };

struct CupOutcome {
  CupVerdict verdict = CupVerdict::Undecided;
  bool opponent_goal = false;  // a draw that decides counts as a defeat by one goal
  std::string_view message;    // centred on row 141; empty for none
};

// `played` holds the game as simulated, the managed club at home unless the game is away.
CupOutcome judge_cup_game(const CupGame& game, bool final, const season::FixturePair& played);

// Calendar handlers of codes 3-7 and 1.
void play_cup_game(game::Game& g, Cup cup);
void play_charity_shield(game::Game& g);
// At the season end: the league champion, or the runner-up when that is the managed club.
void choose_charity_opponent(game::Game& g);

}  // namespace season
