#pragma once
// Whether the watched game stands waiting for the manager: in play, with the ball lying
// still and every player standing, nothing happens until he sends one of his players.
// The opponent only goes for a ball near one of its players, and the clock runs on.

#include <cstdint>

#include "game/game.h"

namespace match {

enum class Waiting : uint8_t {
  Nothing,
  GoalKick,   // the ball on the manager's goal-kick spot
  KickOff,    // the ball on the centre spot
  LooseBall,  // the ball anywhere else
};

Waiting waiting_for_manager(const game::Game& g);

}  // namespace match
