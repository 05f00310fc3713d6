#pragma once
// Remembers the display memory of the picture last put on the screen, so the window
// is redrawn only when what it would show has changed: an idle menu then costs
// nothing but one compare of the shown memory a frame. It also tells which screen rows
// changed, so that a new picture is read off the adapter only in those.

#include <bitset>
#include <cstdint>
#include <vector>

#include "pc/display_adapter.h"

namespace host {

class ShownPage {
 public:
  using Rows = std::bitset<pc::DisplayAdapter::kHeight>;

  // True when the memory the adapter shows differs from what is remembered, or
  // nothing is remembered; remembers it either way.
  bool update(const pc::DisplayAdapter& display);
  // Makes the next update report a change in every row (a new window has nothing on it).
  void forget() {
    known_ = false;
    rows_before_.set();
  }
  // The rows whose memory the last update found changed.
  const Rows& changed_rows() const { return rows_; }

  // For a host that reads pictures into two buffers in turn, one drawn and one to read
  // the next into: brings `older`, which holds the picture read before the drawn one
  // (or anything, after forget), up to the picture now on the screen, reading only the
  // rows that changed since it was read. Call it after every update that changed.
  void read_into(const pc::DisplayAdapter& display, pc::DisplayAdapter::Picture& older);

 private:
  void find_rows(const pc::DisplayAdapter& display);

  std::vector<uint8_t> kept_;
  std::vector<uint8_t> now_;
  bool known_ = false;
  Rows rows_;         // changed at the last update
  Rows rows_before_;  // changed at the read before last, still to be read into `older`
};

}  // namespace host
