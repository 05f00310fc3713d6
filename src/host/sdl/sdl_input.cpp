#include "host/sdl/sdl_input.h"

#include <algorithm>

#include "host/common/key_table.h"
#include "host/sdl/sdl_window.h"

namespace host::sdl {

namespace {

// SDL's scancodes are the USB usage IDs the key table is written in.
static_assert(SDL_SCANCODE_A == 0x04 && SDL_SCANCODE_RETURN == 0x28 && SDL_SCANCODE_F1 == 0x3A);
static_assert(SDL_SCANCODE_UP == 0x52 && SDL_SCANCODE_KP_ENTER == 0x58 && SDL_SCANCODE_RGUI == kLastUsage);

// The mouse driver numbers the buttons left 0, right 1, middle 2.
std::optional<int> driver_button(uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

bool is_enter(SDL_Scancode code) { return code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER; }
// The host's own keys, which the game never sees. Laptops lack Pause, not F9.
bool is_pause(SDL_Scancode code) { return code == SDL_SCANCODE_PAUSE || code == SDL_SCANCODE_F9; }
bool is_fast_forward(SDL_Scancode code) { return code == SDL_SCANCODE_F10 || code == SDL_SCANCODE_TAB; }

}  // namespace

HostAction Input::handle(const SDL_Event& event, pc::Machine& machine, Window& window, TimeRequests& asked) {
  switch (event.type) {
    case SDL_QUIT: return HostAction::Quit;
    case SDL_WINDOWEVENT: return window_event(event.window, machine);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return key(event.key, machine.keyboard(), asked);
    case SDL_MOUSEMOTION: motion(event.motion.x, event.motion.y, machine.mouse(), window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: button(event.button, machine.mouse(), window); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: return HostAction::Redraw;
    default: break;
  }
  return HostAction::None;
}

HostAction Input::key(const SDL_KeyboardEvent& event, pc::Keyboard& keyboard, TimeRequests& asked) {
  const SDL_Scancode code = event.keysym.scancode;
  const bool down = event.type == SDL_KEYDOWN;
  // The virtual keyboard makes its own typematic repeat, at the PC's rate.
  if (down && event.repeat) return HostAction::None;
  if (down && code == SDL_SCANCODE_F12) return HostAction::Screenshot;
  if (down && is_enter(code) && (event.keysym.mod & KMOD_ALT)) return HostAction::ToggleFullscreen;
  if (is_pause(code)) {
    if (down) ++asked.pause_presses;
    return HostAction::None;
  }
  if (is_fast_forward(code)) {
    fast_forward_keys_ = std::max(0, fast_forward_keys_ + (down ? 1 : -1));
    return HostAction::None;
  }
  if (down && !game_input_) return HostAction::None;
  router_.key(code, down, keyboard);
  return HostAction::None;
}

HostAction Input::window_event(const SDL_WindowEvent& event, pc::Machine& machine) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: return HostAction::Close;
    case SDL_WINDOWEVENT_EXPOSED: return HostAction::Redraw;
    case SDL_WINDOWEVENT_SIZE_CHANGED: return HostAction::Resized;
    // The button may come up where we cannot see it; the game must not think it is held.
    case SDL_WINDOWEVENT_FOCUS_LOST:
      router_.release_buttons(machine.mouse());
      // Nor may fast forward stay on: the key's release will not come either.
      fast_forward_keys_ = 0;
      return HostAction::FocusLost;
    case SDL_WINDOWEVENT_LEAVE: show_cursor(true); break;
    case SDL_WINDOWEVENT_MINIMIZED: return HostAction::Minimised;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return HostAction::Restored;
    default: break;
  }
  return HostAction::None;
}

void Input::motion(int x, int y, pc::MouseDriver& mouse, const Window& window) {
  const GamePoint point = window.game_point({x, y});
  // Seamless: over the picture the game draws its own pointer; over the bars the host's
  // shows. Without a mouse driver too, so that no arrow sits over the picture.
  show_cursor(!point.inside);
  if (game_input_) mouse.host_move(point.x, point.y);
}

void Input::button(const SDL_MouseButtonEvent& event, pc::MouseDriver& mouse, const Window& window) {
  const auto index = driver_button(event.button);
  if (!index) return;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (down && !game_input_) return;
  router_.button(*index, down, down ? window.game_point({event.x, event.y}) : GamePoint{}, mouse);
}

void Input::show_cursor(bool show) {
  if (cursor_shown_ == show) return;
  SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
  cursor_shown_ = show;
}

void Input::follow_warp(const pc::MousePoint& point, Window& window) {
  if (!window.has_mouse_focus()) return;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  const GamePoint now = window.game_point({x, y});
  if (now.x == point.x && now.y == point.y) return;
  window.warp_to(point.x, point.y);
}

}  // namespace host::sdl
