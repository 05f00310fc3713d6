#pragma once
// What the virtual PC needs from whatever runs it: a window or a script.

#include <cstdint>
#include <optional>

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
  // A recording plays in front of this host (host/record/replayer.h), before each of
  // its retraces: the machine has the recording's clock and input, `recorded_us` is that
  // clock at the end of the retrace, to keep the frames to; the host's own input is not
  // the game's. nullopt: the session is live from here on, from the machine's clock.
  virtual void follow_recording(std::optional<uint64_t> /*recorded_us*/) {}
};

// Thrown by a host to end the program: the window closed, the script ended.
struct HostExit {
  int status;
};

}  // namespace pc
