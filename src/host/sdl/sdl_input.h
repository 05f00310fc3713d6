#pragma once
// SDL's keyboard and mouse events, turned into what the virtual keyboard and the mouse
// driver expect; the few events that are for the host itself come back as actions.

#include <SDL.h>

#include <bitset>
#include <optional>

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

  // Called at each retrace, after the game has looked at the last frame's input: lets
  // through the button releases held back so that a quick click is not missed.
  void new_frame(pc::MouseDriver& mouse);

  // The game set its pointer: move the host cursor there, but only if it is over our
  // window and is not already on that game pixel.
  void follow_warp(const pc::MousePoint& point, Window& window);

 private:
  HostAction key(const SDL_KeyboardEvent& event, pc::Keyboard& keyboard);
  HostAction window_event(const SDL_WindowEvent& event, pc::Machine& machine);
  void motion(int x, int y, pc::MouseDriver& mouse, const Window& window);
  void button(const SDL_MouseButtonEvent& event, pc::MouseDriver& mouse, const Window& window);
  void release_buttons(pc::MouseDriver& mouse);
  void show_cursor(bool show);

  std::bitset<SDL_NUM_SCANCODES> keys_sent_;  // keys whose press went to the game
  std::bitset<3> buttons_sent_;               // likewise for the mouse buttons
  std::bitset<3> pressed_this_frame_;         // went down since the game last looked
  std::bitset<3> held_back_;                  // came up again in that same frame
  std::optional<bool> cursor_shown_;
};

}  // namespace host::sdl
