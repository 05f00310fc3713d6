#pragma once
// A game controller as the virtual PC's keyboard and mouse, whatever reports it (SDL's
// game controllers, the browser's gamepads). Buttons and axes are named after the usual
// pad (Xbox-style layout):
//
//   Left stick   moves the pointer. With a mouse: proportionally, from nothing inside a
//                quarter of the way out to 6 game pixels a frame at full deflection
//                (three times the cursor keys' speed on the EGA). Without a mouse: past
//                half way it holds the cursor key of that direction.
//   D-pad        the cursor keys: the pointer moves exactly as with the keyboard's.
//   A / B        the first and second button: the mouse's left and right buttons where
//                the pointer is, or Enter and Esc on a machine without a mouse.
//   LB / RB      shorter and longer kicks: keypad minus and keypad plus.
//   Start        pauses the game and starts it again (the host's, not the game's).
//   LT / RT      either held past half way runs the game fast (the host's too).
//   The others (X, Y, Back, Guide, the sticks' clicks, the right stick) do nothing.
//
// Everything for the game goes through the InputRouter or the mouse driver's host_move,
// the calls a recording of the input taps, and the mapping keeps no clock and draws no
// random numbers: the same events give the same input to the game.

#include <array>
#include <bitset>
#include <cstdint>

#include "host/common/input_router.h"
#include "host/common/key_table.h"
#include "host/common/time_requests.h"
#include "pc/machine.h"

namespace host {

enum class PadButton : uint8_t {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight
};
inline constexpr int kPadButtons = 15;
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kPadAxes = 6;

class Gamepad {
 public:
  // A button went down or up. Game buttons reach the PC through `router` (keys by USB
  // usage ID, mouse buttons); a second press without a release between is dropped.
  // Start counts a pause press in `requests`.
  void button(PadButton b, bool down, InputRouter& router, pc::Machine& machine, TimeRequests& requests);
  // Stick and trigger positions: sticks -32768..32767 (y down positive, as SDL and the
  // Gamepad API give them), triggers 0..32767. Values beyond are taken as the end.
  void axis(PadAxis a, int value, InputRouter& router, pc::Machine& machine);
  // Once a frame (each retrace): the left stick moves the pointer.
  void frame(InputRouter& router, pc::Machine& machine);
  // The pad went away (unplugged) or the host lost input: nothing it pressed stays held.
  // What the keyboard and mouse themselves hold stays.
  void release_all(InputRouter& router, pc::Machine& machine);
  // A trigger is held past half way: the host runs the game fast while it is.
  bool fast_forward_held() const;
  // While paused, presses and stick movement do not reach the game (releases of what
  // reached it still do, and Start still asks to go on).
  void set_paused(bool paused);

 private:
  void let_go(PadButton b, InputRouter& router, pc::Machine& machine);
  // A key the pad holds while any of its sources (d-pad, stick) does.
  void hold_key(int usage, bool down, InputRouter& router, pc::Keyboard& keyboard);
  // Without a mouse: the cursor keys the left stick's position asks for.
  void stick_keys(InputRouter& router, pc::Machine& machine);
  // Whole pixels the stick moves along one axis this frame; the fraction stays in `carry`.
  static int stick_step(int value, int& carry);

  std::bitset<kPadButtons> down_;          // buttons whose press was taken
  std::array<int, kPadAxes> axes_{};
  std::bitset<4> stick_keys_;              // right, left, down, up held by the stick
  std::array<uint8_t, kLastUsage + 1> key_holds_{};
  int carry_x_ = 0;                        // fractions of a pixel, in stick units
  int carry_y_ = 0;
  bool paused_ = false;
};

}  // namespace host
