/*
 * Turns SDL's game controller events into calls on one shared pad, which passes them to the input
 * router and the machine. Controllers present at construction are opened at once, later ones as
 * SDL announces them, and each stays in open_ until it is removed or this object is destroyed.
 * SDL's controller subsystem must be running for that whole time.
 */
#include "host/sdl/sdl_gamepad.h"

#include <optional>

namespace host::sdl {

namespace {

// SDL numbers the buttons and axes in the pad's own order; the buttons after the
// d-pad (paddles, touchpad, ...) are none of the game's.
static_assert(SDL_CONTROLLER_BUTTON_A == static_cast<int>(PadButton::A));
static_assert(SDL_CONTROLLER_BUTTON_START == static_cast<int>(PadButton::Start));
static_assert(SDL_CONTROLLER_BUTTON_LEFTSHOULDER == static_cast<int>(PadButton::LeftShoulder));
// SDL's d-pad right is 14, so kPadButtons is 15: pad_button casts 0 to 14 and gives nullopt from
// 15 on.
static_assert(SDL_CONTROLLER_BUTTON_DPAD_RIGHT == kPadButtons - 1);
static_assert(SDL_CONTROLLER_AXIS_LEFTX == static_cast<int>(PadAxis::LeftX));
static_assert(SDL_CONTROLLER_AXIS_TRIGGERLEFT == static_cast<int>(PadAxis::LeftTrigger));
static_assert(SDL_CONTROLLER_AXIS_TRIGGERRIGHT == kPadAxes - 1);

std::optional<PadButton> pad_button(uint8_t sdl_button) {
  if (sdl_button >= kPadButtons) return std::nullopt;
  return static_cast<PadButton>(sdl_button);
}

std::optional<PadAxis> pad_axis(uint8_t sdl_axis) {
  if (sdl_axis >= kPadAxes) return std::nullopt;
  return static_cast<PadAxis>(sdl_axis);
}

}  // namespace

Gamepads::Gamepads() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

Gamepads::~Gamepads() {
  for (const auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

void Gamepads::open(int device_index) {
  if (!SDL_IsGameController(device_index)) return;
  // SDL reports the controllers attached at start-up as added too.
  if (open_.count(SDL_JoystickGetDeviceInstanceID(device_index))) return;
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (!controller) return;
  // Keyed by instance id, which stays with a controller while it is attached; device indexes shift
  // as others come and go.
  open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
}

// True means the event was a controller's, even if nothing came of it, such as a button the pad
// lacks.
bool Gamepads::handle(const SDL_Event& event, InputRouter& router, pc::Machine& machine, TimeRequests& requests) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      // `which` is the instance here, not the device index.
      const auto it = open_.find(event.cdevice.which);
      // A removed device that was never opened here has nothing to close.
      if (it == open_.end()) return true;
      SDL_GameControllerClose(it->second);
      open_.erase(it);
      // All controllers feed the same pad_, so this release is not limited to the one removed.
      pad_.release_all(router, machine);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto b = pad_button(event.cbutton.button)) {
        pad_.button(*b, event.type == SDL_CONTROLLERBUTTONDOWN, router, machine, requests);
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto a = pad_axis(event.caxis.axis)) pad_.axis(*a, event.caxis.value, router, machine);
      return true;
    default: return false;
  }
}

}  // namespace host::sdl
