// The web host's parts that need no browser: the page's key names and the queue of
// page events as the game's keyboard and mouse receive them, and what it asks of the host.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/common/gamepad.h"
#include "host/common/key_table.h"
#include "host/web_input/key_codes.h"
#include "host/web_input/page_input.h"
#include "pc/machine.h"

namespace {

using host::web_input::PageEvent;
using host::web_input::PageEventKind;

TEST(WebKeyCodes, EachKeyNameIsThePhysicalKeyItNames) {
  struct Case {
    const char* code;
    std::optional<int> usage;
  };
  const Case cases[] = {
      {"KeyA", 0x04}, {"KeyQ", 0x14}, {"KeyZ", 0x1D},            // where the key sits, not what it prints
      {"Digit1", 0x1E}, {"Digit9", 0x26}, {"Digit0", 0x27},      // the top row runs 1-9, then 0
      {"F1", 0x3A}, {"F10", 0x43}, {"F12", 0x45},
      {"Numpad1", 0x59}, {"Numpad9", 0x61}, {"Numpad0", 0x62},
      {"NumpadSubtract", 0x56}, {"NumpadAdd", 0x57}, {"NumpadEnter", 0x58},
      {"Enter", 0x28}, {"Escape", 0x29}, {"Space", 0x2C}, {"Backspace", 0x2A},
      {"ArrowRight", 0x4F}, {"ArrowLeft", 0x50}, {"ArrowDown", 0x51}, {"ArrowUp", 0x52},
      {"IntlBackslash", 0x64}, {"ShiftRight", 0xE5}, {"MetaLeft", 0xE3}, {"OSLeft", 0xE3},
      // Names of nothing.
      {"", std::nullopt}, {"Key", std::nullopt}, {"Keya", std::nullopt}, {"KeyAB", std::nullopt},
      {"F0", std::nullopt}, {"F13", std::nullopt}, {"F01", std::nullopt}, {"F1a", std::nullopt},
      {"Digit10", std::nullopt}, {"Numpad", std::nullopt}, {"Fn", std::nullopt}, {"Unidentified", std::nullopt},
      {"enter", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(host::web_input::usb_usage(c.code), c.usage) << c.code;
}

TEST(WebKeyCodes, TheListGivenToThePageAgreesWithTheNamesAndReachesTheGamesKeys) {
  std::set<std::string> names;
  for (const auto& [code, usage] : host::web_input::known_codes()) {
    EXPECT_TRUE(names.insert(code).second) << code << " listed twice";
    EXPECT_EQ(host::web_input::usb_usage(code), usage) << code;
  }
  // Every key the game reads is among them, with its PC scan code.
  struct Case {
    const char* code;
    host::PcKey key;
  };
  const Case cases[] = {
      {"KeyP", {0x19, false}},          {"Enter", {0x1C, false}},       {"Escape", {0x01, false}},
      {"Space", {0x39, false}},         {"ArrowUp", {0x48, true}},      {"ArrowLeft", {0x4B, true}},
      {"NumpadSubtract", {0x4A, false}}, {"NumpadAdd", {0x4E, false}}, {"Backspace", {0x0E, false}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(names.count(c.code)) << c.code;
    EXPECT_EQ(host::pc_key(*host::web_input::usb_usage(c.code)), c.key) << c.code;
  }
}

class PageInputTest : public ::testing::Test {
 protected:
  PageInputTest() : machine_(pc::MachineConfig{}) { machine_.mouse().reset(); }

  void send(PageEventKind kind, int a = 0, int x = 0, int y = 0, int w = kW, int h = kH) {
    input_.apply(PageEvent{static_cast<int32_t>(kind), a, x, y, w, h}, machine_);
  }
  std::vector<int> bytes() {
    std::vector<int> got;
    while (const auto b = machine_.keyboard().take_byte()) got.push_back(*b);
    return got;
  }
  pc::MouseState mouse() { return machine_.mouse().read(); }

  // The picture as the page shows it: 960x720 page pixels, three to a game pixel across.
  static constexpr int kW = 960;
  static constexpr int kH = 720;
  pc::Machine machine_;
  host::web_input::PageInput input_;
};

TEST_F(PageInputTest, KeysGoAsScanCodesAndAReleaseOnlyAfterItsPress) {
  const int a = *host::web_input::usb_usage("KeyA");
  const int up = *host::web_input::usb_usage("ArrowUp");
  send(PageEventKind::KeyUp, a);  // held when the page got the keyboard: not the game's
  EXPECT_EQ(bytes(), std::vector<int>{});
  send(PageEventKind::KeyDown, a);
  send(PageEventKind::KeyUp, a);
  send(PageEventKind::KeyDown, up);
  EXPECT_EQ(bytes(), (std::vector<int>{0x1E, 0x9E, 0xE0, 0x48}));
  // The page lost the keyboard with the arrow held: its release will not come.
  send(PageEventKind::LostFocus);
  EXPECT_EQ(bytes(), (std::vector<int>{0xE0, 0xC8}));
  send(PageEventKind::KeyUp, up);
  EXPECT_EQ(bytes(), std::vector<int>{});
  send(PageEventKind::KeyDown, 0x01);  // a usage the PC keyboard has no key for
  send(PageEventKind::KeyDown, 9999);
  EXPECT_EQ(bytes(), std::vector<int>{});
}

TEST_F(PageInputTest, ThePointerMapsTheFourThreePictureOntoGamePixels) {
  struct Case {
    int x, y, w, h;
    int game_x, game_y;
  };
  const Case cases[] = {
      {0, 0, kW, kH, 0, 0},         {959, 719, kW, kH, 319, 199}, {480, 360, kW, kH, 160, 100},
      {2, 3, kW, kH, 0, 0},         {3, 4, kW, kH, 1, 1},         {-40, 900, kW, kH, 0, 199},  // off the picture: held to its edge
      {5000, -3, kW, kH, 319, 0},   {319, 239, 320, 240, 319, 199},
  };
  for (const Case& c : cases) {
    send(PageEventKind::PointerMove, 0, c.x, c.y, c.w, c.h);
    EXPECT_EQ(mouse().x, c.game_x) << c.x << "," << c.y;
    EXPECT_EQ(mouse().y, c.game_y) << c.x << "," << c.y;
  }
  send(PageEventKind::PointerMove, 0, 480, 360, 0, 0);  // a picture of no size moves nothing
  EXPECT_EQ(mouse().x, 319);
}

TEST_F(PageInputTest, ATapShorterThanAFrameIsStillAClickAndButtonsAreNumberedForTheDriver) {
  // Down and up between two retraces: the game still sees the button down once.
  input_.new_frame(machine_.mouse());
  send(PageEventKind::ButtonDown, 0, 300, 180);  // 3 page pixels a game pixel across, 3.6 down
  send(PageEventKind::ButtonUp, 0, 300, 180);
  EXPECT_EQ(mouse().buttons, 1);
  EXPECT_EQ(mouse().x, 100);
  EXPECT_EQ(mouse().y, 50);
  input_.new_frame(machine_.mouse());
  EXPECT_EQ(mouse().buttons, 0);

  // The browser's right button (2) is the driver's button 1; its middle (1) the driver's 2.
  send(PageEventKind::ButtonDown, 2, 30, 30);
  EXPECT_EQ(mouse().buttons, 2);
  send(PageEventKind::ButtonDown, 1, 30, 30);
  EXPECT_EQ(mouse().buttons, 6);
  send(PageEventKind::ButtonDown, 7, 30, 30);  // a fourth button is not the game's
  EXPECT_EQ(mouse().buttons, 6);
  send(PageEventKind::LostFocus);
  EXPECT_EQ(mouse().buttons, 0);

  // A press off the picture is not a click, nor is its release.
  input_.new_frame(machine_.mouse());
  send(PageEventKind::ButtonDown, 0, -1, 100);
  EXPECT_EQ(mouse().buttons, 0);
}

TEST_F(PageInputTest, TheQueueIsSixNumbersAnEventAndAnUnfinishedOneIsLeft) {
  const int b = *host::web_input::usb_usage("KeyB");
  const std::vector<int32_t> queue = {
      static_cast<int32_t>(PageEventKind::KeyDown), b, 0, 0, 0, 0,
      static_cast<int32_t>(PageEventKind::PointerMove), 0, 96, 72, kW, kH,
      99, 0, 0, 0, 0, 0,  // a kind the page does not send: nothing
      static_cast<int32_t>(PageEventKind::KeyUp), b, 0,
  };
  input_.apply(queue, machine_);
  EXPECT_EQ(bytes(), std::vector<int>{0x30});
  EXPECT_EQ(mouse().x, 32);
  EXPECT_EQ(mouse().y, 20);
}

TEST_F(PageInputTest, PadEventsReachTheGameAndBadNumbersAreIgnored) {
  const int a = static_cast<int>(host::PadButton::A);
  const int up = static_cast<int>(host::PadButton::DpadUp);
  const int left_x = static_cast<int>(host::PadAxis::LeftX);
  send(PageEventKind::PointerMove, 0, 300, 180);  // game pixel 100, 50
  input_.new_frame(machine_.mouse());
  send(PageEventKind::PadButton, a, 1);
  EXPECT_EQ(mouse().buttons, 1);
  EXPECT_EQ(mouse().x, 100);
  input_.new_frame(machine_.mouse());
  send(PageEventKind::PadButton, a, 0);
  EXPECT_EQ(mouse().buttons, 0);
  send(PageEventKind::PadButton, up, 1);
  send(PageEventKind::PadButton, up, 0);
  EXPECT_EQ(bytes(), (std::vector<int>{0xE0, 0x48, 0xE0, 0xC8}));

  send(PageEventKind::PadAxis, left_x, 32767);
  input_.frame(machine_);
  input_.frame(machine_);
  EXPECT_EQ(mouse().x, 112);  // 6 game pixels a frame
  send(PageEventKind::PadAxis, left_x, INT_MIN);  // any number at all: the far end
  input_.frame(machine_);
  EXPECT_EQ(mouse().x, 106);
  send(PageEventKind::PadAxis, left_x, 0);

  // Numbers of no button or axis, as a broken or hostile page might send.
  for (const int bad : {-1, host::kPadButtons, 99, INT_MIN, INT_MAX}) {
    send(PageEventKind::PadButton, bad, 1);
    send(PageEventKind::PadAxis, bad, 32767);
  }
  send(PageEventKind::PadAxis, host::kPadAxes, 32767);
  input_.frame(machine_);
  EXPECT_EQ(bytes(), std::vector<int>{});
  EXPECT_EQ(mouse().buttons, 0);
  EXPECT_EQ(mouse().x, 106);
  EXPECT_EQ(input_.requests().pause_presses, 0);
  EXPECT_FALSE(input_.requests().fast_forward);

  // In the queue like any other event.
  const std::vector<int32_t> queue = {
      static_cast<int32_t>(PageEventKind::PadButton), static_cast<int32_t>(host::PadButton::RightShoulder), 1, 0, 0, 0,
      static_cast<int32_t>(PageEventKind::PadAxis), static_cast<int32_t>(host::PadAxis::LeftY), -32768, 0, 0, 0,
  };
  input_.apply(queue, machine_);
  input_.frame(machine_);
  EXPECT_EQ(bytes(), std::vector<int>{0x4E});
  EXPECT_EQ(mouse().y, 44);
}

TEST_F(PageInputTest, PauseAndFastForwardAreAskedOfTheHost) {
  const int start = static_cast<int>(host::PadButton::Start);
  const int trigger = static_cast<int>(host::PadAxis::RightTrigger);
  send(PageEventKind::Pause);
  send(PageEventKind::Pause);
  send(PageEventKind::PadButton, start, 1);
  send(PageEventKind::PadButton, start, 0);
  EXPECT_EQ(input_.requests().pause_presses, 3);
  EXPECT_EQ(input_.take_pause_presses(), 3);
  EXPECT_EQ(input_.take_pause_presses(), 0);
  EXPECT_EQ(input_.requests().pause_presses, 0);
  EXPECT_EQ(bytes(), std::vector<int>{});  // none of it is the game's

  // The page's key or the pad's trigger.
  struct Step {
    PageEventKind kind;
    int a, x;
    bool fast;
  };
  const Step steps[] = {
      {PageEventKind::FastForward, 0, 1, true},  {PageEventKind::PadAxis, trigger, 32767, true},
      {PageEventKind::FastForward, 0, 0, true},  {PageEventKind::PadAxis, trigger, 100, false},
      {PageEventKind::PadAxis, trigger, 20000, true}, {PageEventKind::PadAxis, trigger, 0, false},
      {PageEventKind::FastForward, 0, 1, true},  {PageEventKind::PadAxis, trigger, 32767, true},
      {PageEventKind::LostFocus, 0, 0, false},  // both let go, as far as the game can know
  };
  for (const Step& s : steps) {
    send(s.kind, s.a, s.x);
    EXPECT_EQ(input_.requests().fast_forward, s.fast) << static_cast<int>(s.kind) << " " << s.a << " " << s.x;
  }

  // The page hidden and shown again: the host stands the game meanwhile.
  EXPECT_FALSE(input_.hidden());
  send(PageEventKind::Hidden, 0, 1);
  EXPECT_TRUE(input_.hidden());
  send(PageEventKind::Hidden, 0, 7);
  EXPECT_TRUE(input_.hidden());
  send(PageEventKind::Hidden, 0, 0);
  EXPECT_FALSE(input_.hidden());
  EXPECT_EQ(input_.take_pause_presses(), 0);
  EXPECT_EQ(bytes(), std::vector<int>{});
}

TEST_F(PageInputTest, APausedGameGetsNoPadPressesAndLostFocusLetsThePadGo) {
  const int down = static_cast<int>(host::PadButton::DpadDown);
  const int b = static_cast<int>(host::PadButton::B);
  send(PageEventKind::PadButton, down, 1);
  EXPECT_EQ(bytes(), (std::vector<int>{0xE0, 0x50}));
  input_.set_paused(true);
  send(PageEventKind::PadButton, b, 1);
  send(PageEventKind::PadAxis, static_cast<int>(host::PadAxis::LeftX), 32767);
  input_.frame(machine_);
  EXPECT_EQ(mouse().buttons, 0);
  EXPECT_EQ(mouse().x, 160);
  input_.set_paused(false);
  // The page lost the pads with the d-pad held: the game must not keep it.
  send(PageEventKind::LostFocus);
  EXPECT_EQ(bytes(), (std::vector<int>{0xE0, 0xD0}));
  send(PageEventKind::PadButton, down, 0);
  input_.frame(machine_);
  EXPECT_EQ(bytes(), std::vector<int>{});
  EXPECT_EQ(mouse().x, 160);  // nor its stick
}

TEST_F(PageInputTest, WhileARecordingPlaysOnlyPauseFastForwardAndReleasesGetThrough) {
  const int a = *host::web_input::usb_usage("KeyA");
  const int z = *host::web_input::usb_usage("KeyZ");
  const int pad_a = static_cast<int>(host::PadButton::A);
  const int start = static_cast<int>(host::PadButton::Start);
  send(PageEventKind::KeyDown, a);  // held from before the replay began
  EXPECT_EQ(bytes(), std::vector<int>{0x1E});
  input_.set_game_input(false);
  input_.new_frame(machine_.mouse());
  send(PageEventKind::KeyDown, z);
  send(PageEventKind::PointerMove, 0, 300, 180);
  send(PageEventKind::ButtonDown, 0, 300, 180);
  send(PageEventKind::PadButton, pad_a, 1);
  send(PageEventKind::PadAxis, static_cast<int>(host::PadAxis::LeftX), 32767);
  input_.frame(machine_);
  input_.new_frame(machine_.mouse());
  EXPECT_EQ(bytes(), std::vector<int>{});
  EXPECT_EQ(mouse().buttons, 0);
  EXPECT_EQ(mouse().x, 160);
  EXPECT_EQ(mouse().y, 100);
  // What the game had still comes up; what it never got does not.
  send(PageEventKind::KeyUp, z);
  send(PageEventKind::KeyUp, a);
  send(PageEventKind::ButtonUp, 0, 300, 180);
  EXPECT_EQ(bytes(), std::vector<int>{0x9E});
  EXPECT_EQ(mouse().buttons, 0);
  // The host's own requests, from the page's keys and the pad alike.
  send(PageEventKind::Pause);
  send(PageEventKind::PadButton, start, 1);
  EXPECT_EQ(input_.take_pause_presses(), 2);
  send(PageEventKind::FastForward, 0, 1);
  EXPECT_TRUE(input_.requests().fast_forward);
  // Paused and going on again does not turn the game's input back on.
  input_.set_paused(true);
  input_.set_paused(false);
  send(PageEventKind::PadButton, pad_a, 0);
  send(PageEventKind::PadButton, pad_a, 1);
  send(PageEventKind::KeyDown, z);
  EXPECT_EQ(mouse().buttons, 0);
  EXPECT_EQ(bytes(), std::vector<int>{});
}

}  // namespace
