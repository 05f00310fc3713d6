#pragma once
// The player's host: an SDL2 window showing the display adapter's picture at 4:3, in
// the adapter's colours (the EGA's sixteen or the CGA's palette of four).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "host/common/viewport.h"
#include "pc/host.h"
#include "session/session.h"

namespace host::sdl {

struct SdlOptions {
  bool fullscreen = false;
  int scale = 0;                           // window size as a multiple of 320x240; 0 = `size`, else fit the desktop
  bool pixel_perfect = false;              // whole-number scaling only
  std::optional<Size> size;                // the window size of an earlier run
  std::optional<int> x, y;                 // and where its frame was
  std::filesystem::path screenshot_folder; // where F12 writes its PNG files
  int fast_forward = 4;                    // the speed while fast forward is held: 2, 4, 0 = as fast as it goes
  bool pause_when_minimised = true;
  // The signal that asks the program to end (0 if none): looked at in every frame and
  // every wait, the close question's too, it ends the session with 128 + the signal.
  // Given, SDL keeps its own signal handlers away (they would make it a plain quit).
  std::function<int()> stop;
};

// The window as it was last, for the settings file (while fullscreen: the window it
// was before; the place is its frame's corner).
struct ShownWindow {
  Size size;
  int x = 0;
  int y = 0;
  bool fullscreen = false;
};

// Raised by the constructor when there is no display to open a window on.
struct NoDisplay : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SdlHost : public pc::Host {
 public:
  // The session tells whether a close would lose changes.
  SdlHost(const SdlOptions& options, const session::Session& session);
  ~SdlHost() override;
  void retrace(pc::Machine& machine) override;
  void video_mode_changed(pc::Machine& machine, uint8_t mode) override;
  // A recording plays in front of the window: its pace is the recording's, and the
  // player's keys only pause it, fast-forward it, close it or take a screenshot.
  void follow_recording(std::optional<uint64_t> recorded_us) override;

  void set_screenshot_folder(const std::filesystem::path& folder);
  // The window now, or as it was when it closed; nullopt if none was opened.
  std::optional<ShownWindow> shown_window() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host::sdl
