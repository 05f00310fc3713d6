/*
 * Lets the keyboard stand in for the mouse. The interrupt routine keeps a bit in key_state for
 * each button or cursor key held down, and the pointer poll turns those bits into buttons and
 * movement, reading the mouse only when no bit is set. Waiting for release clears the bits, so a
 * key held from the last screen does not count at once on the next.
 */
#include "shell/input.h"

#include <algorithm>

#include "display/display.h"
#include "match/state/match_state.h"

namespace shell {

namespace {

using match::kManagedSide;
constexpr int kKickLengthStep = 2;
constexpr int kKickLengthMax = 98;

void set_bits(game::Game& g, uint8_t bits) { g.input.key_state |= bits; }
void clear_bits(game::Game& g, uint8_t bits) { g.input.key_state &= static_cast<uint8_t>(~bits); }

void shorter_kick(game::Game& g) {
  // Worked out as an int so that a result below 0 shows: 2 goes to 0, and from 0 the result of -2
  // is stored as 2 instead of wrapping to 254.
  const int v = g.kick_length[kManagedSide] - kKickLengthStep;
  g.kick_length[kManagedSide] = static_cast<uint8_t>(v < 0 ? 2 : v);
}

void longer_kick(game::Game& g) {
  const int v = g.kick_length[kManagedSide] + kKickLengthStep;
  g.kick_length[kManagedSide] = static_cast<uint8_t>(std::min(v, kKickLengthMax));
}

using display::KeyEntry;

// Searched from the top; the first matching code runs. The cursor block's E0h prefix
// matches nothing, so its arrows act like the keypad's.
constexpr KeyEntry kKeyTable[] = {
    {0x01, [](game::Game& g) { set_bits(g, kSecondButton); }},
    {0x81, [](game::Game& g) { clear_bits(g, kSecondButton); }},
    {0x39, [](game::Game& g) { set_bits(g, kFirstButton); }},
    {0xB9, [](game::Game& g) { clear_bits(g, kFirstButton); }},
    {0x1C, [](game::Game& g) { set_bits(g, kFirstButton); }},
    {0x9C, [](game::Game& g) { clear_bits(g, kFirstButton); }},
    {0x48, [](game::Game& g) { set_bits(g, kCursorUp); }},
    {0xC8, [](game::Game& g) { clear_bits(g, kCursorUp); }},
    {0x50, [](game::Game& g) { set_bits(g, kCursorDown); }},
    {0xD0, [](game::Game& g) { clear_bits(g, kCursorDown); }},
    {0x4B, [](game::Game& g) { set_bits(g, kCursorLeft); }},
    {0xCB, [](game::Game& g) { clear_bits(g, kCursorLeft); }},
    {0x4D, [](game::Game& g) { set_bits(g, kCursorRight); }},
    {0xCD, [](game::Game& g) { clear_bits(g, kCursorRight); }},
    {0x4A, shorter_kick},
    {0x4E, longer_kick},
    {0x00, nullptr},
};

// The table from the top, then the display's own keys after it.
void run_key_routine(game::Game& g, uint8_t scan_code) {
  // The zero entry ends the table, so scan code 0 never matches in it. A code found here returns
  // at once and hides the same code among the display's keys.
  for (const KeyEntry* k = kKeyTable; k->scan_code != 0; ++k) {
    if (k->scan_code == scan_code) return k->routine(g);
  }
  for (const display::KeyEntry& k : display::display_keys(g)) {
    if (k.scan_code == scan_code) return k.routine(g);
  }
}

}  // namespace

void keyboard_interrupt(game::Game& g) {
  g.input.scan_code = g.pc.in(0x60);
  const uint8_t control = g.pc.in(0x61);
  // Pulsing bit 7 of port 61h acknowledges the byte to the keyboard; the other bits are written
  // back as they were read.
  g.pc.out(0x61, static_cast<uint8_t>(control | 0x80));
  g.pc.out(0x61, control);
  run_key_routine(g, g.input.scan_code);
  // End of interrupt for the interrupt controller. Without it no further keyboard interrupt would
  // be delivered.
  g.pc.out(0x20, 0x20);
}

PointerPoll poll_pointer(game::Game& g) {
  PointerPoll poll{0, g.input.pointer_x, g.input.pointer_y};
  // Signed ints, so a step left from 0 goes negative and is clamped to 0 rather than wrapping to a
  // large coordinate.
  int x = poll.x, y = poll.y;
  const uint8_t keys = g.input.key_state;
  const int step = display::pointer_step(g);
  if (keys != 0) {
    // The first two key bits have the same values as the mouse's button bits, so callers need not
    // know which device was used.
    poll.buttons = keys & (kFirstButton | kSecondButton);
    if (keys & kCursorUp) y -= step;
    if (keys & kCursorDown) y += step;
    if (keys & kCursorLeft) x -= step;
    if (keys & kCursorRight) x += step;
  } else if (g.mouse_present()) {
    // The mouse gives an absolute position, where the cursor keys step from the stored one.
    const pc::MouseState m = g.pc.mouse().read();
    poll.buttons = m.buttons;
    x = m.x;
    y = m.y;
  } else {
    // Nothing to read and nothing moves.
    display::pointer_idle(g);
    return poll;
  }
  poll.x = static_cast<uint16_t>(std::clamp(x, 0, kPointerMaxX));
  poll.y = static_cast<uint16_t>(std::clamp(y, 0, kPointerMaxY));
  display::pointer_polled(g, poll.x, poll.y);
  return poll;
}

void wait_buttons_released(game::Game& g) {
  // A key still held counts as released until the keyboard sends its make code again.
  g.input.key_state = 0;
  if (!g.mouse_present()) return;
  while (g.pc.mouse().read().buttons != 0) display::next_frame(g);
}

void draw_pointer(game::Game& g) { display::draw_pointer(g); }

}  // namespace shell
