/*
 * Turns the host's key presses and releases into a queue of scan-code bytes that the machine
 * drains one at a time, with the clock adding repeats of a held key.
 */
#include "pc/keyboard.h"

namespace pc {

void Keyboard::send(uint8_t code, bool extended) {
  if (extended) pending_.push_back(kExtendedPrefix);
  pending_.push_back(code);
}

void Keyboard::press(uint8_t code, bool extended) {
  if (tap_) tap_->key(code, extended, true);
  send(code, extended);
  // Only the key pressed last repeats, as on the real keyboard.
  repeating_ = Held{code, extended, now_us_ + kRepeatDelayUs};
}

void Keyboard::release(uint8_t code, bool extended) {
  if (tap_) tap_->key(code, extended, false);
  send(static_cast<uint8_t>(code | kReleaseBit), extended);
  if (repeating_ && repeating_->code == code && repeating_->extended == extended) repeating_.reset();
}

void Keyboard::advance(uint64_t now_us) {
  now_us_ = now_us;
  // Catches up when the clock jumps: after a press at 0, advancing to 540,000 queues the repeats
  // due at 500,000 and 533,333.
  while (repeating_ && repeating_->next_repeat_us <= now_us_) {
    send(repeating_->code, repeating_->extended);
    repeating_->next_repeat_us += kRepeatPeriodUs;
  }
}

std::optional<uint8_t> Keyboard::take_byte() {
  if (pending_.empty()) return std::nullopt;
  const uint8_t byte = pending_.front();
  pending_.pop_front();
  return byte;
}

}  // namespace pc
