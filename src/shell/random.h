#pragma once
// The one 16-bit pseudo-random generator of the game and its narrowing routines.

#include <cstdint>

#include "game/game.h"

namespace shell {

uint16_t random_word(game::Game& g);
inline uint16_t random_below_4(game::Game& g) { return random_word(g) & 3; }
inline uint16_t random_below_8(game::Game& g) { return random_word(g) & 7; }
inline uint16_t random_below_16(game::Game& g) { return random_word(g) & 15; }
inline uint16_t random_below_32(game::Game& g) { return random_word(g) & 31; }
inline uint16_t random_below_64(game::Game& g) { return random_word(g) & 63; }
// 0-99, each value equally likely.
uint16_t random_percent(game::Game& g);

// One step of the generator from state `s`, with `timer` standing in for a
// degenerate product.
uint16_t next_random_state(uint16_t s, uint16_t timer);

}  // namespace shell
