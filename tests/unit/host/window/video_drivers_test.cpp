// The video drivers SDL is to try: Wayland is left out only where libwayland could not
// even look for a display (and would print its own warning); the others keep SDL's order.

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "host/window/video_drivers.h"

namespace {

using host::window::wayland_can_look;

TEST(VideoDrivers, WaylandNeedsARuntimeFolderForADisplayNamedByItsSocketName) {
  EXPECT_FALSE(wayland_can_look(nullptr, nullptr, nullptr));
  EXPECT_FALSE(wayland_can_look(nullptr, "wayland-0", nullptr));
  EXPECT_FALSE(wayland_can_look(nullptr, nullptr, ""));
  EXPECT_FALSE(wayland_can_look(nullptr, nullptr, "run/user/1000"));  // not a full path: libwayland refuses it
  EXPECT_TRUE(wayland_can_look(nullptr, nullptr, "/run/user/1000"));
  EXPECT_TRUE(wayland_can_look(nullptr, "wayland-1", "/run/user/1000"));
}

TEST(VideoDrivers, WaylandCanLookWithoutARuntimeFolderAtAFullPathOrAHandedSocket) {
  EXPECT_TRUE(wayland_can_look(nullptr, "/tmp/wayland-0", nullptr));
  EXPECT_TRUE(wayland_can_look("3", nullptr, nullptr));
}

TEST(VideoDrivers, TheOthersAreTriedInSdlsOrder) {
  constexpr std::array<std::string_view, 6> kDrivers{"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};
  EXPECT_EQ(host::window::drivers_without(kDrivers, "wayland"), "x11,KMSDRM,offscreen,dummy,evdev");
  EXPECT_EQ(host::window::drivers_without(kDrivers, "x11"), "wayland,KMSDRM,offscreen,dummy,evdev");
  constexpr std::array<std::string_view, 1> kOnlyWayland{"wayland"};
  EXPECT_EQ(host::window::drivers_without(kOnlyWayland, "wayland"), "");
}

}  // namespace
