#pragma once
// SDL's game controllers, plugged in before the game started or while it runs, as the
// pad the game's input is mapped from (host/common/gamepad.h). All the controllers
// share one mapping: two pads press the same keys and buttons.

#include <SDL.h>

#include <map>

#include "host/common/gamepad.h"
#include "host/common/input_router.h"
#include "pc/machine.h"

namespace host::sdl {

class Gamepads {
 public:
  // Opens the controllers already attached; the host has initialised
  // SDL_INIT_GAMECONTROLLER before.
  Gamepads();
  ~Gamepads();  // closes them
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // SDL_CONTROLLERDEVICEADDED/REMOVED, SDL_CONTROLLERBUTTONDOWN/UP,
  // SDL_CONTROLLERAXISMOTION: true when `event` was one of them. A controller that goes
  // lets go of everything the pads held.
  bool handle(const SDL_Event& event, InputRouter& router, pc::Machine& machine, TimeRequests& requests);
  // At each retrace: the left stick moves the pointer.
  void frame(InputRouter& router, pc::Machine& machine) { pad_.frame(router, machine); }
  bool fast_forward_held() const { return pad_.fast_forward_held(); }
  void set_paused(bool paused) { pad_.set_paused(paused); }
  // The host lost input: nothing the pads pressed stays held.
  void release_all(InputRouter& router, pc::Machine& machine) { pad_.release_all(router, machine); }

  // Controllers open now.
  int count() const { return static_cast<int>(open_.size()); }

 private:
  void open(int device_index);

  std::map<SDL_JoystickID, SDL_GameController*> open_;
  Gamepad pad_;
};

}  // namespace host::sdl
