#include "host/common/gamepad.h"

#include <algorithm>

namespace host {

namespace {

// USB usage IDs of the keys the pad holds.
constexpr int kEnter = 0x28;
constexpr int kEsc = 0x29;
constexpr int kRight = 0x4F;
constexpr int kLeft = 0x50;
constexpr int kDown = 0x51;
constexpr int kUp = 0x52;
constexpr int kKeypadMinus = 0x56;
constexpr int kKeypadPlus = 0x57;

constexpr int kAxisMost = 32767;
// A stick at rest rarely reads 0: inside a quarter of the way out it is not moved.
constexpr int kDeadZone = 8192;
constexpr int kLiveSpan = kAxisMost - kDeadZone;
constexpr int kFullSpeed = 6;  // game pixels a frame at full deflection
// Without a mouse the stick is a key: pressed past half way, let go only back under
// three eighths, so that a stick resting near half does not chatter.
constexpr int kKeyPress = 16384;
constexpr int kKeyRelease = 12288;
constexpr int kTriggerHeld = 16384;

// What a button does for the game: holds a key, or a mouse button; neither for the rest.
struct Effect {
  int usage = 0;
  int mouse_button = -1;
  bool any() const { return usage != 0 || mouse_button >= 0; }
};

Effect effect(PadButton b, bool mouse) {
  switch (b) {
    case PadButton::A: return mouse ? Effect{.mouse_button = 0} : Effect{.usage = kEnter};
    case PadButton::B: return mouse ? Effect{.mouse_button = 1} : Effect{.usage = kEsc};
    case PadButton::LeftShoulder: return {.usage = kKeypadMinus};
    case PadButton::RightShoulder: return {.usage = kKeypadPlus};
    case PadButton::DpadUp: return {.usage = kUp};
    case PadButton::DpadDown: return {.usage = kDown};
    case PadButton::DpadLeft: return {.usage = kLeft};
    case PadButton::DpadRight: return {.usage = kRight};
    default: return {};
  }
}

std::size_t index(PadButton b) { return static_cast<std::size_t>(b); }
std::size_t index(PadAxis a) { return static_cast<std::size_t>(a); }

}  // namespace

void Gamepad::button(PadButton b, bool down, InputRouter& router, pc::Machine& machine, TimeRequests& requests) {
  const std::size_t bit = index(b);
  if (bit >= kPadButtons) return;
  if (!down) return let_go(b, router, machine);
  if (down_.test(bit)) return;
  if (b == PadButton::Start) {
    down_.set(bit);
    ++requests.pause_presses;
    return;
  }
  const Effect e = effect(b, machine.mouse().installed());
  if (paused_ || !e.any()) return;
  down_.set(bit);
  if (e.usage != 0) return hold_key(e.usage, true, router, machine.keyboard());
  // The pad's click is where the pointer is now.
  const pc::MouseState at = machine.mouse().read();
  router.button(e.mouse_button, true, GamePoint{at.x, at.y, true}, machine.mouse());
}

void Gamepad::let_go(PadButton b, InputRouter& router, pc::Machine& machine) {
  const std::size_t bit = index(b);
  if (!down_.test(bit)) return;
  down_.reset(bit);
  const Effect e = effect(b, machine.mouse().installed());
  if (e.usage != 0) hold_key(e.usage, false, router, machine.keyboard());
  if (e.mouse_button >= 0) router.button(e.mouse_button, false, GamePoint{}, machine.mouse());
}

void Gamepad::hold_key(int usage, bool down, InputRouter& router, pc::Keyboard& keyboard) {
  uint8_t& holds = key_holds_[static_cast<std::size_t>(usage)];
  if (down) {
    if (holds++ == 0) router.key(usage, true, keyboard);
  } else if (holds > 0 && --holds == 0) {
    router.key(usage, false, keyboard);
  }
}

void Gamepad::axis(PadAxis a, int value, InputRouter& router, pc::Machine& machine) {
  const std::size_t i = index(a);
  if (i >= kPadAxes) return;
  axes_[i] = std::clamp(value, -kAxisMost - 1, kAxisMost);
  if ((a == PadAxis::LeftX || a == PadAxis::LeftY) && !machine.mouse().installed()) stick_keys(router, machine);
}

void Gamepad::stick_keys(InputRouter& router, pc::Machine& machine) {
  struct Direction {
    PadAxis axis;
    int sign;
    int usage;
  };
  static constexpr Direction kDirections[] = {
      {PadAxis::LeftX, 1, kRight}, {PadAxis::LeftX, -1, kLeft}, {PadAxis::LeftY, 1, kDown}, {PadAxis::LeftY, -1, kUp}};
  for (std::size_t d = 0; d < std::size(kDirections); ++d) {
    const Direction& dir = kDirections[d];
    const int along = axes_[index(dir.axis)] * dir.sign;
    const bool held = stick_keys_.test(d);
    const bool wanted = held ? along >= kKeyRelease : along >= kKeyPress;
    if (wanted == held || (wanted && paused_)) continue;
    stick_keys_.set(d, wanted);
    hold_key(dir.usage, wanted, router, machine.keyboard());
  }
}

int Gamepad::stick_step(int value, int& carry) {
  const int magnitude = std::min(value < 0 ? -value : value, kAxisMost);
  if (magnitude <= kDeadZone) {
    carry = 0;
    return 0;
  }
  const int sign = value < 0 ? -1 : 1;
  if (carry * sign < 0) carry = 0;  // turned the other way: what was left was the other way's
  // In units of 1/kLiveSpan pixel, so that the arithmetic is exact.
  carry += sign * (magnitude - kDeadZone) * kFullSpeed;
  const int pixels = carry / kLiveSpan;
  carry -= pixels * kLiveSpan;
  return pixels;
}

void Gamepad::frame(InputRouter& router, pc::Machine& machine) {
  pc::MouseDriver& mouse = machine.mouse();
  if (!mouse.installed()) return stick_keys(router, machine);  // catches up after a pause
  if (paused_) return;
  const int dx = stick_step(axes_[index(PadAxis::LeftX)], carry_x_);
  const int dy = stick_step(axes_[index(PadAxis::LeftY)], carry_y_);
  if (dx == 0 && dy == 0) return;
  // From wherever the pointer is now: the game, the mouse or the keys may have moved it.
  const pc::MouseState now = mouse.read();
  mouse.host_move(now.x + dx, now.y + dy);
}

void Gamepad::release_all(InputRouter& router, pc::Machine& machine) {
  for (int b = 0; b < kPadButtons; ++b) let_go(static_cast<PadButton>(b), router, machine);
  axes_ = {};
  stick_keys(router, machine);  // the stick at rest lets its keys go
  carry_x_ = carry_y_ = 0;
}

bool Gamepad::fast_forward_held() const {
  return axes_[index(PadAxis::LeftTrigger)] >= kTriggerHeld || axes_[index(PadAxis::RightTrigger)] >= kTriggerHeld;
}

void Gamepad::set_paused(bool paused) { paused_ = paused; }

}  // namespace host
