// Where the window stands: the place kept between runs is its frame's corner, so that a
// window manager, which puts a new window's frame where it is asked to, brings the
// client area back where it was; a kept place counts only while it is on the display.

#include <gtest/gtest.h>

#include "host/window/window_place.h"

namespace {

using host::Rect;
using host::Size;
using host::window::Borders;
using host::window::WindowPlace;

constexpr Borders kTitleBar{20, 1, 5, 1};  // openbox's frame round a window
constexpr Rect kDisplay{0, 0, 1280, 720};

// What a window manager does with a new window asked for at `frame`: its frame there,
// the client area inside it.
WindowPlace client_of_new_window(WindowPlace frame, Borders borders) {
  return {frame.x + borders.left, frame.y + borders.top};
}

TEST(WindowPlace, StartAfterStartTheWindowComesBackWhereItWas) {
  const WindowPlace first{321, 140};
  WindowPlace client = first;
  for (int run = 0; run < 3; ++run) {
    const WindowPlace kept = host::window::frame_corner(client, kTitleBar);
    EXPECT_EQ(kept, (WindowPlace{320, 120})) << "run " << run;
    client = client_of_new_window(kept, kTitleBar);
    EXPECT_EQ(client, first) << "run " << run;
  }
}

TEST(WindowPlace, WithNoFrameTheClientAreaIsTheWindow) {
  EXPECT_TRUE(Borders{}.none());
  EXPECT_FALSE(kTitleBar.none());
  EXPECT_EQ(host::window::frame_corner({320, 120}, {}), (WindowPlace{320, 120}));
  EXPECT_EQ(host::window::client_corner({320, 120}, {}), (WindowPlace{320, 120}));
}

TEST(WindowPlace, AMoveOfTheClientAreaPutsTheFrameWhereItWas) {
  // SDL's move takes the borders it knows off again: the frame lands on the kept corner
  // with the real borders and with those of a frame not yet drawn (none) alike.
  for (const Borders known : {kTitleBar, Borders{}}) {
    const WindowPlace asked = host::window::client_corner({320, 120}, known);
    EXPECT_EQ((WindowPlace{asked.x - known.left, asked.y - known.top}), (WindowPlace{320, 120}));
  }
}

TEST(WindowPlace, ANewWindowIsCentred) {
  EXPECT_EQ(host::window::centred(kDisplay, {640, 480}), (WindowPlace{320, 120}));
  EXPECT_EQ(host::window::centred({1280, 0, 1920, 1080}, {641, 481}), (WindowPlace{1919, 299}));
}

TEST(WindowPlace, AKeptPlaceCountsOnlyWhileTheWindowIsWhollyOnTheDisplay) {
  const Size window{640, 480};
  EXPECT_TRUE(host::window::on_display({0, 0}, window, kDisplay));
  EXPECT_TRUE(host::window::on_display({640, 240}, window, kDisplay));
  EXPECT_FALSE(host::window::on_display({641, 240}, window, kDisplay));
  EXPECT_FALSE(host::window::on_display({640, 241}, window, kDisplay));
  EXPECT_FALSE(host::window::on_display({-1, 0}, window, kDisplay));
  EXPECT_FALSE(host::window::on_display({0, -1}, window, kDisplay));
  EXPECT_FALSE(host::window::on_display({0, 0}, {1281, 720}, kDisplay));
}

}  // namespace
