// The pad's buttons, sticks and triggers as the virtual PC's keyboard and mouse driver
// receive them, on machines with and without a mouse.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "host/common/gamepad.h"
#include "host/common/input_router.h"
#include "pc/machine.h"

namespace {

using host::PadAxis;
using host::PadButton;

pc::MachineConfig config_with_mouse(bool mouse) {
  pc::MachineConfig config;
  config.mouse = mouse;
  return config;
}

class PadRig {
 public:
  explicit PadRig(bool mouse) : machine_(config_with_mouse(mouse)) { machine_.mouse().reset(); }

  void press(PadButton b) { pad_.button(b, true, router_, machine_, requests_); }
  void release(PadButton b) { pad_.button(b, false, router_, machine_, requests_); }
  void axis(PadAxis a, int value) { pad_.axis(a, value, router_, machine_); }
  // A retrace: the router lets held-back releases through, the stick moves the pointer.
  void frame() {
    router_.new_frame(machine_.mouse());
    pad_.frame(router_, machine_);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  std::vector<int> bytes() {
    std::vector<int> got;
    while (const auto b = machine_.keyboard().take_byte()) got.push_back(*b);
    return got;
  }
  pc::MouseState mouse() { return machine_.mouse().read(); }
  void move_mouse(int x, int y) { machine_.mouse().host_move(x, y); }

  pc::Machine machine_;
  host::InputRouter router_;
  host::Gamepad pad_;
  host::TimeRequests requests_;
};

using Bytes = std::vector<int>;

TEST(Gamepad, EachButtonReachesTheGameAsItsKeyOrMouseButton) {
  struct Case {
    PadButton button;
    bool mouse;
    Bytes pressed, released;  // keyboard bytes
    int mouse_buttons;        // the driver's buttons while held
    int pause_presses;
  };
  const Case cases[] = {
      {PadButton::A, true, {}, {}, 1, 0},
      {PadButton::B, true, {}, {}, 2, 0},
      {PadButton::A, false, {0x1C}, {0x9C}, 0, 0},  // Enter: the first button
      {PadButton::B, false, {0x01}, {0x81}, 0, 0},  // Esc: the second
      {PadButton::LeftShoulder, true, {0x4A}, {0xCA}, 0, 0},   // keypad minus
      {PadButton::RightShoulder, true, {0x4E}, {0xCE}, 0, 0},  // keypad plus
      {PadButton::LeftShoulder, false, {0x4A}, {0xCA}, 0, 0},
      {PadButton::RightShoulder, false, {0x4E}, {0xCE}, 0, 0},
      {PadButton::DpadUp, true, {0xE0, 0x48}, {0xE0, 0xC8}, 0, 0},
      {PadButton::DpadDown, true, {0xE0, 0x50}, {0xE0, 0xD0}, 0, 0},
      {PadButton::DpadLeft, false, {0xE0, 0x4B}, {0xE0, 0xCB}, 0, 0},
      {PadButton::DpadRight, false, {0xE0, 0x4D}, {0xE0, 0xCD}, 0, 0},
      {PadButton::Start, true, {}, {}, 0, 1},  // the host's: it pauses
      {PadButton::Start, false, {}, {}, 0, 1},
      {PadButton::X, true, {}, {}, 0, 0},
      {PadButton::Y, false, {}, {}, 0, 0},
      {PadButton::Back, true, {}, {}, 0, 0},
      {PadButton::Guide, true, {}, {}, 0, 0},
      {PadButton::LeftStick, true, {}, {}, 0, 0},
      {PadButton::RightStick, false, {}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << static_cast<int>(c.button) << (c.mouse ? " with" : " without")
                                    << " a mouse");
    PadRig rig(c.mouse);
    rig.move_mouse(40, 30);
    rig.frame();
    rig.press(c.button);
    EXPECT_EQ(rig.bytes(), c.pressed);
    EXPECT_EQ(rig.mouse().buttons, c.mouse_buttons);
    EXPECT_EQ(rig.mouse().x, 40);  // a click is where the pointer stands
    EXPECT_EQ(rig.mouse().y, 30);
    EXPECT_EQ(rig.requests_.pause_presses, c.pause_presses);
    rig.press(c.button);  // said twice: still one press
    EXPECT_EQ(rig.bytes(), Bytes{});
    EXPECT_EQ(rig.requests_.pause_presses, c.pause_presses);
    rig.frame();
    rig.release(c.button);
    EXPECT_EQ(rig.bytes(), c.released);
    EXPECT_EQ(rig.mouse().buttons, 0);
    rig.release(c.button);  // and a release without its press is nothing
    EXPECT_EQ(rig.bytes(), Bytes{});
  }
}

TEST(Gamepad, AQuickPressOfAIsStillAClickAndStartCountsEachPress) {
  PadRig rig(true);
  rig.frame();
  rig.press(PadButton::A);
  rig.release(PadButton::A);  // within one frame
  EXPECT_EQ(rig.mouse().buttons, 1);
  rig.frame();
  EXPECT_EQ(rig.mouse().buttons, 0);

  for (int i = 0; i < 3; ++i) {
    rig.press(PadButton::Start);
    rig.release(PadButton::Start);
  }
  EXPECT_EQ(rig.requests_.pause_presses, 3);
}

TEST(Gamepad, TheDpadAndTheStickHoldACursorKeyTogether) {
  PadRig rig(false);
  rig.axis(PadAxis::LeftX, 30000);
  rig.press(PadButton::DpadRight);
  EXPECT_EQ(rig.bytes(), (Bytes{0xE0, 0x4D}));  // one press for the two
  rig.release(PadButton::DpadRight);
  EXPECT_EQ(rig.bytes(), Bytes{});  // the stick still holds it
  rig.axis(PadAxis::LeftX, 0);
  EXPECT_EQ(rig.bytes(), (Bytes{0xE0, 0xCD}));
}

// Starting from the middle of the screen, where the driver's reset puts the pointer.
TEST(Gamepad, TheStickMovesThePointerInProportionOutsideItsDeadZone) {
  struct Case {
    PadAxis axis;
    int value;
    int x, y;  // after ten frames
  };
  const Case cases[] = {
      {PadAxis::LeftX, 0, 160, 100},
      {PadAxis::LeftX, 5000, 160, 100},     // at rest for the stick
      {PadAxis::LeftX, -8192, 160, 100},    // the dead zone's edge
      {PadAxis::LeftX, 32767, 220, 100},    // full: 6 pixels a frame
      {PadAxis::LeftX, -32768, 100, 100},
      {PadAxis::LeftY, 32767, 160, 160},    // down is positive
      {PadAxis::LeftY, -32768, 160, 40},
      {PadAxis::LeftX, 20480, 190, 100},    // half the live span: 3 a frame
      {PadAxis::LeftX, 9192, 162, 100},     // 0.24 a frame: the fractions add up
      {PadAxis::LeftY, -9192, 160, 98},
      {PadAxis::RightX, 32767, 160, 100},   // the right stick does nothing
      {PadAxis::RightY, -32768, 160, 100},
      {PadAxis::LeftX, 1'000'000, 220, 100},  // beyond the end is the end
      {PadAxis::LeftX, INT_MIN, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << static_cast<int>(c.axis) << " at " << c.value);
    PadRig rig(true);
    rig.axis(c.axis, c.value);
    rig.frames(10);
    EXPECT_EQ(rig.mouse().x, c.x);
    EXPECT_EQ(rig.mouse().y, c.y);
    EXPECT_EQ(rig.bytes(), Bytes{});  // with a mouse the stick is no key
  }
}

TEST(Gamepad, SlowMovementCarriesItsFractionsButNotPastARestOrATurn) {
  PadRig rig(true);
  // 1000 past the dead zone: 6000/24575 of a pixel a frame.
  rig.axis(PadAxis::LeftX, 9192);
  std::vector<int> xs;
  for (int i = 0; i < 10; ++i) {
    rig.frame();
    xs.push_back(rig.mouse().x);
  }
  EXPECT_EQ(xs, (std::vector<int>{160, 160, 160, 160, 161, 161, 161, 161, 162, 162}));

  // Four frames leave almost a pixel over; a rest forgets it.
  PadRig rested(true);
  rested.axis(PadAxis::LeftX, 9192);
  rested.frames(4);
  rested.axis(PadAxis::LeftX, 0);
  rested.frame();
  rested.axis(PadAxis::LeftX, 9192);
  rested.frame();
  EXPECT_EQ(rested.mouse().x, 160);

  // Nor does it count against a turn the other way.
  PadRig turned(true);
  turned.axis(PadAxis::LeftX, 9192);
  turned.frames(4);
  turned.axis(PadAxis::LeftX, -9192);
  turned.frames(5);
  EXPECT_EQ(turned.mouse().x, 159);
}

TEST(Gamepad, ThePointerMovesFromWhereverItIsAndStopsAtTheEdges) {
  PadRig rig(true);
  rig.move_mouse(317, 2);
  rig.axis(PadAxis::LeftX, 32767);
  rig.axis(PadAxis::LeftY, -32768);
  rig.frames(3);
  EXPECT_EQ(rig.mouse().x, 319);
  EXPECT_EQ(rig.mouse().y, 0);
  // Back at once: pushing against the edge stored nothing.
  rig.axis(PadAxis::LeftX, -32768);
  rig.axis(PadAxis::LeftY, 0);
  rig.frame();
  EXPECT_EQ(rig.mouse().x, 313);

  // The mouse (or the game) moved it meanwhile: the stick goes on from there.
  rig.move_mouse(50, 60);
  rig.frame();
  EXPECT_EQ(rig.mouse().x, 44);
  EXPECT_EQ(rig.mouse().y, 60);

  // Inside the range the game gave the driver.
  rig.machine_.mouse().set_horizontal_range(40, 200);
  rig.frames(2);
  EXPECT_EQ(rig.mouse().x, 40);
}

TEST(Gamepad, WithoutAMouseTheStickPastHalfWayHoldsTheCursorKeys) {
  PadRig rig(false);
  struct Step {
    PadAxis axis;
    int value;
    Bytes bytes;
  };
  const Step steps[] = {
      {PadAxis::LeftX, 16000, {}},              // not yet half way
      {PadAxis::LeftX, 20000, {0xE0, 0x4D}},    // right
      {PadAxis::LeftX, 25000, {}},              // still held: no second press
      {PadAxis::LeftX, 14000, {}},              // a little back: held yet
      {PadAxis::LeftX, 12000, {0xE0, 0xCD}},    // back under three eighths
      {PadAxis::LeftY, -32768, {0xE0, 0x48}},   // up
      {PadAxis::LeftX, -20000, {0xE0, 0x4B}},   // and left with it
      {PadAxis::LeftX, 32767, {0xE0, 0x4D, 0xE0, 0xCB}},  // straight across: right comes, left goes
      {PadAxis::LeftY, 20000, {0xE0, 0x50, 0xE0, 0xC8}},
      {PadAxis::RightX, 32767, {}},
      {PadAxis::LeftTrigger, 32767, {}},
  };
  for (const Step& s : steps) {
    rig.axis(s.axis, s.value);
    EXPECT_EQ(rig.bytes(), s.bytes) << "axis " << static_cast<int>(s.axis) << " at " << s.value;
  }
  // The frames add nothing, and there is no mouse to move.
  rig.frames(5);
  EXPECT_EQ(rig.bytes(), Bytes{});
  EXPECT_EQ(rig.mouse().x, 0);
  EXPECT_EQ(rig.mouse().y, 0);
}

TEST(Gamepad, ReleaseAllLetsGoOfWhatThePadHeldAndOnlyThat) {
  PadRig rig(true);
  rig.router_.key(0x04, true, rig.machine_.keyboard());  // the keyboard's A, held
  rig.press(PadButton::A);
  rig.press(PadButton::DpadUp);
  rig.press(PadButton::LeftShoulder);
  rig.press(PadButton::Start);
  rig.axis(PadAxis::LeftX, 32767);
  rig.axis(PadAxis::RightTrigger, 32767);
  rig.frame();
  rig.bytes();
  ASSERT_EQ(rig.mouse().buttons, 1);
  ASSERT_TRUE(rig.pad_.fast_forward_held());

  rig.pad_.release_all(rig.router_, rig.machine_);
  EXPECT_EQ(rig.mouse().buttons, 0);
  EXPECT_EQ(rig.bytes(), (Bytes{0xCA, 0xE0, 0xC8}));  // not the keyboard's A
  EXPECT_FALSE(rig.pad_.fast_forward_held());
  const int x = rig.mouse().x;
  rig.frame();
  EXPECT_EQ(rig.mouse().x, x);  // the stick is at rest
  // The releases that come late are nothing; a press is a press again.
  rig.release(PadButton::DpadUp);
  rig.release(PadButton::A);
  EXPECT_EQ(rig.bytes(), Bytes{});
  rig.press(PadButton::Start);
  EXPECT_EQ(rig.requests_.pause_presses, 2);

  PadRig keys(false);
  keys.press(PadButton::A);
  keys.axis(PadAxis::LeftX, -32768);
  keys.bytes();
  keys.pad_.release_all(keys.router_, keys.machine_);
  EXPECT_EQ(keys.bytes(), (Bytes{0x9C, 0xE0, 0xCB}));
}

TEST(Gamepad, WhilePausedNothingNewReachesTheGameButReleasesDo) {
  PadRig rig(true);
  rig.press(PadButton::DpadUp);  // before the pause
  rig.bytes();
  rig.pad_.set_paused(true);
  rig.press(PadButton::A);
  rig.press(PadButton::B);
  rig.press(PadButton::RightShoulder);
  rig.axis(PadAxis::LeftX, 32767);
  rig.frames(3);
  EXPECT_EQ(rig.bytes(), Bytes{});
  EXPECT_EQ(rig.mouse().buttons, 0);
  EXPECT_EQ(rig.mouse().x, 160);
  rig.release(PadButton::DpadUp);
  EXPECT_EQ(rig.bytes(), (Bytes{0xE0, 0xC8}));
  rig.press(PadButton::Start);  // going on is still asked for
  EXPECT_EQ(rig.requests_.pause_presses, 1);

  rig.pad_.set_paused(false);
  rig.release(PadButton::RightShoulder);  // its press never reached the game
  EXPECT_EQ(rig.bytes(), Bytes{});
  rig.frame();  // the stick moves again, at its speed, with nothing saved up
  EXPECT_EQ(rig.mouse().x, 166);
  rig.release(PadButton::A);
  rig.press(PadButton::A);
  EXPECT_EQ(rig.mouse().buttons, 1);

  // Without a mouse, a stick pushed during the pause holds its key once the game goes on.
  PadRig keys(false);
  keys.axis(PadAxis::LeftY, 32767);
  keys.bytes();
  keys.pad_.set_paused(true);
  keys.axis(PadAxis::LeftX, -32768);
  keys.frame();
  EXPECT_EQ(keys.bytes(), Bytes{});
  keys.axis(PadAxis::LeftY, 0);
  EXPECT_EQ(keys.bytes(), (Bytes{0xE0, 0xD0}));
  keys.pad_.set_paused(false);
  keys.frame();
  EXPECT_EQ(keys.bytes(), (Bytes{0xE0, 0x4B}));
}

TEST(Gamepad, EitherTriggerPastHalfWayIsFastForward) {
  PadRig rig(true);
  struct Step {
    PadAxis axis;
    int value;
    bool held;
  };
  const Step steps[] = {
      {PadAxis::LeftTrigger, 16383, false}, {PadAxis::LeftTrigger, 16384, true},
      {PadAxis::RightTrigger, 32767, true}, {PadAxis::LeftTrigger, 0, true},
      {PadAxis::RightTrigger, 10000, false}, {PadAxis::RightTrigger, 99999, true},
      {PadAxis::RightTrigger, -5, false},   {PadAxis::LeftX, 32767, false},
  };
  for (const Step& s : steps) {
    rig.axis(s.axis, s.value);
    EXPECT_EQ(rig.pad_.fast_forward_held(), s.held) << "axis " << static_cast<int>(s.axis) << " at " << s.value;
  }
  // The game sees none of it.
  rig.axis(PadAxis::LeftX, 0);
  rig.axis(PadAxis::LeftTrigger, 32767);
  rig.frames(2);
  EXPECT_EQ(rig.bytes(), Bytes{});
  EXPECT_EQ(rig.mouse().buttons, 0);
  // Nor does a pause change it: the host decides.
  rig.pad_.set_paused(true);
  EXPECT_TRUE(rig.pad_.fast_forward_held());
}

}  // namespace
