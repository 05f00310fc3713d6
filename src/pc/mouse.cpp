/*
 * Keeps one mouse state that both the game and the host change, with the position held inside
 * ranges the game can narrow within 320x200. A move through set_position is also kept as a warp
 * for the host to collect; the host's own moves and the clamping after a new range are not.
 */
#include "pc/mouse.h"

#include <algorithm>

namespace pc {

uint16_t MouseDriver::reset() {
  if (!installed_) return 0;
  min_x_ = 0, max_x_ = 319, min_y_ = 0, max_y_ = 199;
  state_.buttons = 0;
  // The driver puts its cursor in the middle of the screen.
  set_position(160, 100);
  return 0xFFFF;
}

void MouseDriver::clamp() {
  state_.x = static_cast<uint16_t>(std::clamp<int>(state_.x, min_x_, max_x_));
  state_.y = static_cast<uint16_t>(std::clamp<int>(state_.y, min_y_, max_y_));
}

void MouseDriver::set_position(int x, int y) {
  const MouseState before = state_;
  state_.x = static_cast<uint16_t>(std::clamp(x, min_x_, max_x_));
  state_.y = static_cast<uint16_t>(std::clamp(y, min_y_, max_y_));
  // A second move before take_warp replaces the first, so the host gets just the latest position.
  if (state_.x != before.x || state_.y != before.y) warp_ = MousePoint{state_.x, state_.y};
}

void MouseDriver::set_horizontal_range(int min, int max) {
  // Ordering the bounds keeps min at or below max, which std::clamp requires: (400, 10) becomes 10
  // to 319.
  min_x_ = std::clamp(std::min(min, max), 0, 319);
  max_x_ = std::clamp(std::max(min, max), 0, 319);
  clamp();
}

void MouseDriver::set_vertical_range(int min, int max) {
  min_y_ = std::clamp(std::min(min, max), 0, 199);
  max_y_ = std::clamp(std::max(min, max), 0, 199);
  clamp();
}

void MouseDriver::host_move(int x, int y) {
  if (tap_) tap_->mouse_moved(x, y);
  state_.x = static_cast<uint16_t>(std::clamp(x, min_x_, max_x_));
  state_.y = static_cast<uint16_t>(std::clamp(y, min_y_, max_y_));
}

void MouseDriver::host_button(int index, bool down) {
  if (index < 0 || index > 2) return;
  if (tap_) tap_->mouse_button(index, down);
  const auto bit = static_cast<uint16_t>(1u << index);
  state_.buttons = down ? static_cast<uint16_t>(state_.buttons | bit) : static_cast<uint16_t>(state_.buttons & ~bit);
}

std::optional<MousePoint> MouseDriver::take_warp() {
  auto warp = warp_;
  warp_.reset();
  return warp;
}

}  // namespace pc
