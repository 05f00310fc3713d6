#include "host/common/input_router.h"

namespace host {

void InputRouter::key(int usb_usage, bool down, pc::Keyboard& keyboard) {
  const auto pc = pc_key(usb_usage);
  if (!pc) return;
  const auto bit = static_cast<std::size_t>(usb_usage);
  if (down) {
    keys_sent_.set(bit);
    keyboard.press(pc->code, pc->extended);
  } else if (keys_sent_.test(bit)) {
    // Only releases of keys the game saw pressed: not the Enter of a host's own key
    // combination, nor a key held down when the host got the keyboard.
    keys_sent_.reset(bit);
    keyboard.release(pc->code, pc->extended);
  }
}

void InputRouter::button(int index, bool down, GamePoint point, pc::MouseDriver& mouse) {
  if (index < 0 || index > 2) return;
  const auto bit = static_cast<std::size_t>(index);
  if (down) {
    if (!point.inside) return;
    mouse.host_move(point.x, point.y);
    buttons_sent_.set(bit);
    pressed_this_frame_.set(bit);
    held_back_.reset(bit);
    mouse.host_button(index, true);
  } else if (buttons_sent_.test(bit)) {
    // The game polls the buttons once a frame; a click shorter than that (a tap on a
    // touchpad or a screen) would vanish, so the release waits until the press has been seen.
    if (pressed_this_frame_.test(bit)) {
      held_back_.set(bit);
      return;
    }
    buttons_sent_.reset(bit);
    mouse.host_button(index, false);
  }
}

void InputRouter::new_frame(pc::MouseDriver& mouse) {
  for (int index = 0; index < 3; ++index) {
    const auto bit = static_cast<std::size_t>(index);
    if (!held_back_.test(bit)) continue;
    buttons_sent_.reset(bit);
    mouse.host_button(index, false);
  }
  held_back_.reset();
  pressed_this_frame_.reset();
}

void InputRouter::release_buttons(pc::MouseDriver& mouse) {
  for (int index = 0; index < 3; ++index) {
    if (buttons_sent_.test(static_cast<std::size_t>(index))) mouse.host_button(index, false);
  }
  buttons_sent_.reset();
  pressed_this_frame_.reset();
  held_back_.reset();
}

void InputRouter::release_keys(pc::Keyboard& keyboard) {
  for (int usage = 0; usage <= kLastUsage; ++usage) {
    const auto bit = static_cast<std::size_t>(usage);
    if (!keys_sent_.test(bit)) continue;
    keys_sent_.reset(bit);
    if (const auto pc = pc_key(usage)) keyboard.release(pc->code, pc->extended);
  }
}

}  // namespace host
