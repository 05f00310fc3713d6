/*
 * Judges and joins strings passed in by the caller, reading no environment itself.
 */
#include "host/window/video_drivers.h"

namespace host::window {

namespace {

bool full_path(const char* path) { return path && path[0] == '/'; }

}  // namespace

bool wayland_can_look(const char* wayland_socket, const char* wayland_display, const char* runtime_dir) {
  // Being set is enough, even if empty.
  if (wayland_socket) return true;
  return full_path(wayland_display) || full_path(runtime_dir);
}

std::string drivers_without(std::span<const std::string_view> drivers, std::string_view left_out) {
  std::string list;
  for (const std::string_view driver : drivers) {
    if (driver == left_out) continue;
    // Tests the list, not the position: leaving out the first driver leaves no leading comma.
    if (!list.empty()) list += ',';
    list += driver;
  }
  return list;
}

}  // namespace host::window
