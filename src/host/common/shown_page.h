#pragma once
// Remembers the display memory of the picture last put on the screen, so the window
// is redrawn only when what it would show has changed: an idle menu then costs
// nothing but one compare of the shown memory a frame.

#include <cstdint>
#include <vector>

#include "pc/display_adapter.h"

namespace host {

class ShownPage {
 public:
  // True when the memory the adapter shows differs from what is remembered, or
  // nothing is remembered; remembers it either way.
  bool update(const pc::DisplayAdapter& display);
  // Makes the next update report a change (a new window has nothing on it).
  void forget() { known_ = false; }

 private:
  std::vector<uint8_t> kept_;
  std::vector<uint8_t> now_;
  bool known_ = false;
};

}  // namespace host
