#pragma once
// SDL's keyboard and mouse events, turned into what the virtual keyboard and the mouse
// driver expect; the few events that are for the host itself come back as actions.

#include <SDL.h>

#include <optional>

#include "host/common/input_router.h"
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
};

class Input {
 public:
  HostAction handle(const SDL_Event& event, pc::Machine& machine, Window& window);

  // Called at each retrace, after the game has looked at the last frame's input.
  void new_frame(pc::MouseDriver& mouse) { router_.new_frame(mouse); }

  // The game set its pointer: move the host cursor there, but only if it is over our
  // window and is not already on that game pixel.
  void follow_warp(const pc::MousePoint& point, Window& window);

 private:
  HostAction key(const SDL_KeyboardEvent& event, pc::Keyboard& keyboard);
  HostAction window_event(const SDL_WindowEvent& event, pc::Machine& machine);
  void motion(int x, int y, pc::MouseDriver& mouse, const Window& window);
  void button(const SDL_MouseButtonEvent& event, pc::MouseDriver& mouse, const Window& window);
  void show_cursor(bool show);

  InputRouter router_;
  std::optional<bool> cursor_shown_;
};

}  // namespace host::sdl
