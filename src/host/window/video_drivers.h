#pragma once
// Which of SDL's video drivers to try. SDL tries Wayland after X11 even where there is
// no Wayland display to look for, and libwayland then prints a warning of its own
// ("XDG_RUNTIME_DIR is invalid or not set"); a player with no display at all must read
// the game's message alone. No SDL here, so it is unit-tested.

#include <span>
#include <string>
#include <string_view>

namespace host::window {

// Whether libwayland can look for a display with these environment values (null: not
// set): a socket handed over in WAYLAND_SOCKET, a WAYLAND_DISPLAY that is a full path,
// or else WAYLAND_DISPLAY (by default wayland-0) in XDG_RUNTIME_DIR, which must then be
// a full path.
bool wayland_can_look(const char* wayland_socket, const char* wayland_display, const char* runtime_dir);

// `drivers` in their order without `left_out`, joined by commas as SDL's video driver
// hint takes a list.
std::string drivers_without(std::span<const std::string_view> drivers, std::string_view left_out);

}  // namespace host::window
