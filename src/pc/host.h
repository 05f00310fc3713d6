#pragma once
// What the virtual PC needs from whatever runs it: a window or a script.

#include <cstdint>

namespace pc {

class Machine;

class Host {
 public:
  virtual ~Host() = default;
  // One vertical retrace: show the displayed page if it changed, wait until the
  // next retrace (real or virtual time), set the machine's clock and hand it the
  // input that arrived. Every wait of the game comes through here.
  virtual void retrace(Machine& machine) = 0;
  // The BIOS set a video mode (0Dh EGA or 04h CGA graphics, 03h text).
  virtual void video_mode_changed(Machine& /*machine*/, uint8_t /*mode*/) {}
  // A drive folder changed: a file was written, renamed or removed.
  virtual void drive_changed(Machine& /*machine*/) {}
};

// Thrown by a host to end the program: the window closed, the script ended.
struct HostExit {
  int status;
};

}  // namespace pc
