#pragma once
// The hint a host shows beside the picture while the watched game stands waiting for
// the player (his goal kick, say): it comes once the wait has lasted half a second,
// since the opponent's players choose their targets only every sixth frame, and goes
// as soon as play goes on.

#include <string_view>

#include "session/session.h"

namespace host {

std::string_view waiting_text(session::Wait wait);

class WaitingHint {
 public:
  static constexpr int kFramesBeforeShown = 30;

  // At each retrace, what the game waits for now: true when the hint changed.
  bool update(session::Wait now);
  // Empty when none is shown.
  std::string_view text() const { return waiting_text(shown_); }

 private:
  session::Wait seen_ = session::Wait::Nothing;
  session::Wait shown_ = session::Wait::Nothing;
  int frames_ = 0;  // retraces `seen_` has lasted
};

}  // namespace host
