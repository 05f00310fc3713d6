#pragma once
// The opponent side's rules: every sixth frame of play each of its players gets a
// new target from the ball, his role and which side touched the ball last.

#include "game/game.h"

namespace match {

// The routine of state 0 (play).
void opponent_behaviour(game::Game& g);
// One pass of the rules over slots 0-10.
void opponent_pass(game::Game& g);

// Kick lengths the rules give the opponent.
inline constexpr uint8_t kDribble = 4;
inline constexpr uint8_t kPass = 18;
inline constexpr uint8_t kClearance = 26;
inline constexpr uint8_t kShot = 28;

}  // namespace match
