#pragma once
// The keyboard as the game sees it: set-1 scan-code bytes arriving one at a time at
// the data port, each raising the keyboard interrupt. The host reports physical
// presses and releases; the keyboard itself makes the typematic repeat.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "pc/input_tap.h"

namespace pc {

class Keyboard {
 public:
  static constexpr uint64_t kRepeatDelayUs = 500'000;
  static constexpr uint64_t kRepeatPeriodUs = 33'333;  // about 30 repeats a second
  static constexpr uint8_t kExtendedPrefix = 0xE0;
  static constexpr uint8_t kReleaseBit = 0x80;
  // Bytes waiting for the machine to take them, at most; the keyboard drops those that
  // come when it is full. Far more than any typing brings, so that a flood of keys (a
  // damaged recording's) cannot take the memory.
  static constexpr std::size_t kMostPending = 4096;

  // Host side. `code` is the make code (01h-7Fh); extended keys send E0h first.
  void press(uint8_t code, bool extended);
  void release(uint8_t code, bool extended);
  // The clock moves on: held keys repeat their make code.
  void advance(uint64_t now_us);
  // Hears every press and release the host makes from now on.
  void set_tap(InputTap* tap) { tap_ = tap; }

  // Machine side: the next byte to latch into the data port, if any.
  std::optional<uint8_t> take_byte();
  // Port 60h: the byte latched by the last interrupt.
  uint8_t data_port() const { return data_; }
  void latch(uint8_t byte) { data_ = byte; }
  // Port 61h: the acknowledge pulse (bit 7 set, then clear). Nothing else to do here.
  uint8_t control_port() const { return control_; }
  void write_control(uint8_t value) { control_ = value; }

 private:
  struct Held {
    uint8_t code;
    bool extended;
    uint64_t next_repeat_us;
  };
  void send(uint8_t code, bool extended);

  InputTap* tap_ = nullptr;
  std::deque<uint8_t> pending_;
  std::optional<Held> repeating_;
  uint64_t now_us_ = 0;
  uint8_t data_ = 0;
  uint8_t control_ = 0;
};

}  // namespace pc
