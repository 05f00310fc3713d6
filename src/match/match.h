#pragma once
// The match view: one watched league game of the managed club, played in real time
// on the pitch, its goals and result handed back in the record.

#include <cstdint>

#include "game/game.h"

namespace match {

// Plays the game the record describes and fills in its goals and result code.
void match_view(game::Game& g, data::MatchRecord& record);

// The parts of a match, in the order match_view runs them.
void match_setup(game::Game& g, data::MatchRecord& record);
// One pass of the frame loop; false once the match is over.
bool run_frame(game::Game& g);
void match_exit(game::Game& g);

// Frame-loop steps.
void apply_clock_rules(game::Game& g);
void run_state_routine(game::Game& g);
void tick_clock(game::Game& g);
// Goal and out-of-play test after every touch and every step of the ball.
void check_ball_out(game::Game& g);
// State 1.
void kick_off(game::Game& g);

// Sets match_state to a new state, not prepared.
inline void set_state(game::Game& g, uint16_t number) { g.match.state = number; }
uint8_t& managed_goals(game::Game& g);
uint8_t& opponent_goals(game::Game& g);
// Clock ticks per game minute for the chosen length of game.
constexpr uint8_t kShortMinute = 54;
constexpr uint8_t kFullMinute = 180;

}  // namespace match
