#pragma once
// Remembers the display memory of the page last put on the screen, so the window is
// redrawn only when what it would show has changed: an idle menu then costs nothing
// but one compare of 32000 bytes a frame.

#include <array>
#include <cstdint>

#include "pc/ega.h"

namespace host::sdl {

class ShownPage {
 public:
  static constexpr std::size_t kPageBytes = pc::Ega::kHeight * pc::Ega::kBytesPerRow;

  // True when the bytes of the displayed page (at the CRTC start address) differ from
  // those remembered, or nothing is remembered; remembers them either way.
  bool update(const pc::Ega& ega);
  // Makes the next update report a change (a new window has nothing on it).
  void forget() { known_ = false; }

 private:
  std::array<std::array<uint8_t, kPageBytes>, 4> planes_{};
  bool known_ = false;
};

}  // namespace host::sdl
