#pragma once
// SDL's keyboard and mouse events, turned into what the virtual keyboard and the mouse
// driver expect; the few events that are for the host itself come back as actions.

#include <SDL.h>

#include <optional>

#include "host/common/input_router.h"
#include "host/common/time_requests.h"
#include "pc/machine.h"

namespace host::sdl {

class Window;

enum class HostAction {
  None,
  Quit,              // asked to stop (a signal, the session ending)
  Close,             // the window's close button
  Screenshot,        // F12
  ToggleFullscreen,  // Alt+Enter
  Redraw,            // uncovered, or the renderer lost its textures
  Resized,
  Minimised,
  Restored,          // shown again after being minimised
  FocusLost,         // the keyboard went elsewhere: what it held is let go
};

class Input {
 public:
  // Pause presses (Pause or F9) are counted in `asked`; fast forward (F10 or Tab) is
  // fast_forward_held().
  HostAction handle(const SDL_Event& event, pc::Machine& machine, Window& window, TimeRequests& asked);

  // Called at each retrace, after the game has looked at the last frame's input.
  void new_frame(pc::MouseDriver& mouse) { router_.new_frame(mouse); }
  // Off while paused or replaying: presses and moves do not reach the game (releases of
  // what reached it still do); the host's own keys work either way.
  void set_game_input(bool on) { game_input_ = on; }
  InputRouter& router() { return router_; }
  bool fast_forward_held() const { return fast_forward_keys_ > 0; }

  // The game set its pointer: move the host cursor there, but only if it is over our
  // window and is not already on that game pixel.
  void follow_warp(const pc::MousePoint& point, Window& window);

 private:
  HostAction key(const SDL_KeyboardEvent& event, pc::Keyboard& keyboard, TimeRequests& asked);
  HostAction window_event(const SDL_WindowEvent& event, pc::Machine& machine);
  void motion(int x, int y, pc::MouseDriver& mouse, const Window& window);
  void button(const SDL_MouseButtonEvent& event, pc::MouseDriver& mouse, const Window& window);
  void show_cursor(bool show);

  InputRouter router_;
  std::optional<bool> cursor_shown_;
  bool game_input_ = true;
  int fast_forward_keys_ = 0;  // of F10 and Tab, how many are down
};

}  // namespace host::sdl
