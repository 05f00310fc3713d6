// SDL's controller events through the window's pads: a virtual controller plugged in
// and pulled out while the game runs, and events SDL numbers beyond the pad's.

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "host/common/gamepad.h"
#include "host/common/input_router.h"
#include "host/sdl/sdl_gamepad.h"
#include "pc/machine.h"

namespace {

class SdlGamepadTest : public ::testing::Test {
 protected:
  SdlGamepadTest() : machine_(pc::MachineConfig{}) { machine_.mouse().reset(); }

  static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

  // Hands the pads what SDL has queued; returns how many of the events were theirs.
  int pump(host::sdl::Gamepads& pads) {
    SDL_PumpEvents();
    int taken = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) taken += pads.handle(event, router_, machine_, requests_) ? 1 : 0;
    return taken;
  }
  bool handle(host::sdl::Gamepads& pads, const SDL_Event& event) {
    return pads.handle(event, router_, machine_, requests_);
  }
  std::vector<int> bytes() {
    std::vector<int> got;
    while (const auto b = machine_.keyboard().take_byte()) got.push_back(*b);
    return got;
  }

  pc::Machine machine_;
  host::InputRouter router_;
  host::TimeRequests requests_;
};

TEST_F(SdlGamepadTest, AControllerPluggedInPlaysAndOnePulledOutLetsGo) {
  host::sdl::Gamepads pads;
  const int before = pads.count();  // whatever real ones this machine has
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
  EXPECT_GE(pump(pads), 1);
  ASSERT_EQ(pads.count(), before + 1);
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
  ASSERT_NE(joystick, nullptr);

  machine_.mouse().host_move(20, 30);
  router_.new_frame(machine_.mouse());
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  EXPECT_GE(pump(pads), 5);
  EXPECT_EQ(machine_.mouse().read().buttons, 1);
  EXPECT_EQ(bytes(), (std::vector<int>{0xE0, 0x4B}));
  EXPECT_TRUE(pads.fast_forward_held());
  EXPECT_EQ(requests_.pause_presses, 1);
  router_.new_frame(machine_.mouse());
  pads.frame(router_, machine_);
  EXPECT_EQ(machine_.mouse().read().y, 36);

  // Pulled out with everything held: nothing stays held.
  SDL_JoystickDetachVirtual(device);
  EXPECT_GE(pump(pads), 1);
  EXPECT_EQ(pads.count(), before);
  EXPECT_EQ(machine_.mouse().read().buttons, 0);
  EXPECT_EQ(bytes(), (std::vector<int>{0xE0, 0xCB}));
  EXPECT_FALSE(pads.fast_forward_held());
  pads.frame(router_, machine_);
  EXPECT_EQ(machine_.mouse().read().y, 36);

  // One attached before the window's pads were made is theirs from the start, once.
  const int again = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(again, 0) << SDL_GetError();
  {
    host::sdl::Gamepads later;
    EXPECT_EQ(later.count(), before + 1);
    // Its "added" event comes all the same.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      handle(later, event);
      handle(pads, event);
    }
    EXPECT_EQ(later.count(), before + 1);
  }
  SDL_JoystickDetachVirtual(again);
  pump(pads);
}

TEST_F(SdlGamepadTest, OnlyControllerEventsAreThePadsAndOnlyThePadsButtonsAndAxesCount) {
  host::sdl::Gamepads pads;
  SDL_Event event{};
  event.type = SDL_CONTROLLERBUTTONDOWN;
  event.cbutton.button = SDL_CONTROLLER_BUTTON_PADDLE1;  // past the d-pad: none of the game's
  EXPECT_TRUE(handle(pads, event));
  event.cbutton.button = 200;
  EXPECT_TRUE(handle(pads, event));
  event.cbutton.button = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
  EXPECT_TRUE(handle(pads, event));
  EXPECT_EQ(bytes(), std::vector<int>{0x4E});
  event.type = SDL_CONTROLLERBUTTONUP;
  EXPECT_TRUE(handle(pads, event));
  EXPECT_EQ(bytes(), std::vector<int>{0xCE});

  event = {};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.axis = SDL_CONTROLLER_AXIS_MAX;
  event.caxis.value = SDL_JOYSTICK_AXIS_MAX;
  EXPECT_TRUE(handle(pads, event));
  event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  event.caxis.value = SDL_JOYSTICK_AXIS_MIN;
  EXPECT_TRUE(handle(pads, event));
  pads.frame(router_, machine_);
  EXPECT_EQ(machine_.mouse().read().x, 154);
  EXPECT_FALSE(pads.fast_forward_held());

  // A controller pulled out that the pads never had takes nothing with it.
  event = {};
  event.type = SDL_CONTROLLERDEVICEREMOVED;
  event.cdevice.which = -5;
  EXPECT_TRUE(handle(pads, event));
  pads.frame(router_, machine_);
  EXPECT_EQ(machine_.mouse().read().x, 148);

  // The keyboard's, the mouse's and the joystick's own events are not the pads'.
  for (const Uint32 type : {SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN, SDL_JOYBUTTONDOWN, SDL_JOYAXISMOTION}) {
    event = {};
    event.type = type;
    EXPECT_FALSE(handle(pads, event)) << type;
  }

  pads.set_paused(true);
  event = {};
  event.type = SDL_CONTROLLERBUTTONDOWN;
  event.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_UP;
  handle(pads, event);
  EXPECT_EQ(bytes(), std::vector<int>{});
  pads.release_all(router_, machine_);
  pads.set_paused(false);
  pads.frame(router_, machine_);
  EXPECT_EQ(machine_.mouse().read().x, 148);
}

}  // namespace
