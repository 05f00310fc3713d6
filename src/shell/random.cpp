#include "shell/random.h"

namespace shell {

uint16_t next_random_state(uint16_t s, uint16_t timer) {
  // An 8-bit by 8-bit product of the state's two bytes; when it is 0 the timer
  // stirs the sequence, so runs differ from the hundred-and-first draw on.
  uint16_t p = static_cast<uint16_t>((s & 0xFF) * (s >> 8));
  if (p == 0) p = timer;
  const uint16_t h = p >> 8;
  return static_cast<uint16_t>(4 * p + 1536 * h + s + 0x3619);
}

uint16_t random_word(game::Game& g) {
  g.random_state = next_random_state(g.random_state, static_cast<uint16_t>(g.pc.tick_count()));
  return g.random_state;
}

uint16_t random_percent(game::Game& g) {
  return draw_until(g, [&] { return static_cast<uint16_t>(random_word(g) & 127); }, [](uint16_t v) { return v < 100; });
}

}  // namespace shell
