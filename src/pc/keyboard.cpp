#include "pc/keyboard.h"

#include <cstdint>

namespace pc {

void Keyboard::send(uint8_t code, bool extended) {
  if (pending_.size() + (extended ? 2 : 1) > kMostPending) return;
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
  if (!repeating_ || repeating_->next_repeat_us > now_us_) return;
  // Every repeat due by now, counted rather than stepped through: a clock that jumps by
  // years must not take years.
  const uint64_t periods = (now_us_ - repeating_->next_repeat_us) / kRepeatPeriodUs;
  for (uint64_t i = 0; i <= periods && pending_.size() < kMostPending; ++i) send(repeating_->code, repeating_->extended);
  const uint64_t last = repeating_->next_repeat_us + periods * kRepeatPeriodUs;  // not after now
  if (last > UINT64_MAX - kRepeatPeriodUs) {
    repeating_.reset();  // the clock can go no further: no repeat is ever due again
  } else {
    repeating_->next_repeat_us = last + kRepeatPeriodUs;
  }
}

std::optional<uint8_t> Keyboard::take_byte() {
  if (pending_.empty()) return std::nullopt;
  const uint8_t byte = pending_.front();
  pending_.pop_front();
  return byte;
}

}  // namespace pc
