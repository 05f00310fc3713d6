#pragma once
// The one 16-bit pseudo-random generator of the game and its narrowing routines.

#include <cstdint>
#include <optional>
#include <type_traits>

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

// Draws repeated until one fits. Between two retraces the clock stands still, and the
// generator then follows a fixed course from its state: a draw that has not fitted
// after more tries than the generator has states is going round a cycle it can never
// leave. A real PC's timer would have ticked long before, so the machine's clock moves
// on a tick then, and again after as many tries more; no draw that fits sooner changes.
inline constexpr uint32_t kTriesBeforeTheClockMoves = uint32_t{1} << 17;  // twice the states

// The same for a draw whose fitting values the game's data decide (a squad): a few of
// the generator's cycles never consult the clock and could miss them all, so after the
// clock has moved `clock_moves` times (none: never) there is no value.
inline constexpr int kClockMovesBeforeGivingUp = 16;
template <typename Draw, typename Fits>
auto draw_until_or_none(game::Game& g, Draw draw, Fits fits,
                        std::optional<uint64_t> clock_moves = kClockMovesBeforeGivingUp)
    -> std::optional<std::invoke_result_t<Draw>> {
  for (uint64_t tries = 1;; ++tries) {
    const auto v = draw();
    if (fits(v)) return v;
    if (tries % kTriesBeforeTheClockMoves != 0) continue;
    g.pc.tick_during_loop();
    if (clock_moves && tries / kTriesBeforeTheClockMoves == *clock_moves) return std::nullopt;
  }
}

// The first value `draw()` gives that `fits`.
template <typename Draw, typename Fits>
auto draw_until(game::Game& g, Draw draw, Fits fits) {
  return *draw_until_or_none(g, draw, fits, std::nullopt);  // never none without a limit
}

// One step of the generator from state `s`, with `timer` standing in for a
// degenerate product.
uint16_t next_random_state(uint16_t s, uint16_t timer);

}  // namespace shell
