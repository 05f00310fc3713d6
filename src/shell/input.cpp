#include "shell/input.h"

#include <algorithm>

#include "display/display.h"

namespace shell {

namespace {

constexpr int kPointerStep = 2;
constexpr uint8_t kManagedSide = 0;
constexpr int kKickLengthStep = 2;
constexpr int kKickLengthMax = 98;

void set_bits(game::Game& g, uint8_t bits) { g.input.key_state |= bits; }
void clear_bits(game::Game& g, uint8_t bits) { g.input.key_state &= static_cast<uint8_t>(~bits); }

void shorter_kick(game::Game& g) {
  const int v = g.kick_length[kManagedSide] - kKickLengthStep;
  g.kick_length[kManagedSide] = static_cast<uint8_t>(v < 0 ? 2 : v);
}

void longer_kick(game::Game& g) {
  const int v = g.kick_length[kManagedSide] + kKickLengthStep;
  g.kick_length[kManagedSide] = static_cast<uint8_t>(std::min(v, kKickLengthMax));
}

struct KeyEntry {
  uint8_t scan_code;
  void (*routine)(game::Game&);
};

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

}  // namespace

void keyboard_interrupt(game::Game& g) {
  g.input.scan_code = g.pc.in(0x60);
  const uint8_t control = g.pc.in(0x61);
  g.pc.out(0x61, static_cast<uint8_t>(control | 0x80));
  g.pc.out(0x61, control);
  for (const KeyEntry* k = kKeyTable; k->scan_code != 0; ++k) {
    if (k->scan_code == g.input.scan_code) {
      k->routine(g);
      break;
    }
  }
  g.pc.out(0x20, 0x20);
}

PointerPoll poll_pointer(game::Game& g) {
  PointerPoll poll{0, g.input.pointer_x, g.input.pointer_y};
  int x = poll.x, y = poll.y;
  const uint8_t keys = g.input.key_state;
  if (keys != 0) {
    poll.buttons = keys & (kFirstButton | kSecondButton);
    if (keys & kCursorUp) y -= kPointerStep;
    if (keys & kCursorDown) y += kPointerStep;
    if (keys & kCursorLeft) x -= kPointerStep;
    if (keys & kCursorRight) x += kPointerStep;
  } else if (g.mouse_present()) {
    const pc::MouseState m = g.pc.mouse().read();
    poll.buttons = m.buttons;
    x = m.x;
    y = m.y;
  } else {
    // Nothing to read and nothing moves. A menu still shows what it has drawn, with
    // the pointer where it stands: without a mouse the screen would otherwise stay as
    // it was until a key is held. (The match view's frame waits for its own retrace.)
    if (display::drawing_menus(g)) display::present_menu_frame(g);
    return poll;
  }
  poll.x = g.input.pointer_x = static_cast<uint16_t>(std::clamp(x, 0, kPointerMaxX));
  poll.y = g.input.pointer_y = static_cast<uint16_t>(std::clamp(y, 0, kPointerMaxY));
  if (g.mouse_present()) g.pc.mouse().set_position(poll.x, poll.y);
  if (display::drawing_menus(g)) display::present_menu_frame(g);
  return poll;
}

void wait_buttons_released(game::Game& g) {
  g.input.key_state = 0;
  if (!g.mouse_present()) return;
  while (g.pc.mouse().read().buttons != 0) display::wait_vertical_retrace(g);
}

void draw_pointer(game::Game& g) { display::draw_pointer(g); }

}  // namespace shell
