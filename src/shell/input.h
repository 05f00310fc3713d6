#pragma once
// The keyboard interrupt routine, the key table and the pointer.

#include <cstdint>

#include "game/game.h"

namespace shell {

// key_state bits.
inline constexpr uint8_t kFirstButton = 0x01;   // Space or Enter
inline constexpr uint8_t kSecondButton = 0x02;  // Esc
inline constexpr uint8_t kCursorRight = 0x10;
inline constexpr uint8_t kCursorLeft = 0x20;
inline constexpr uint8_t kCursorDown = 0x40;
inline constexpr uint8_t kCursorUp = 0x80;

inline constexpr int kPointerMaxX = 308;
inline constexpr int kPointerMaxY = 183;

struct PointerPoll {
  uint16_t buttons;  // bit 0 first button, bit 1 second, bit 2 middle
  uint16_t x;
  uint16_t y;
};

// Runs on every keyboard interrupt.
void keyboard_interrupt(game::Game& g);
PointerPoll poll_pointer(game::Game& g);
void wait_buttons_released(game::Game& g);
void draw_pointer(game::Game& g);

}  // namespace shell
