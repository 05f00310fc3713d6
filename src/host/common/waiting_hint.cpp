#include "host/common/waiting_hint.h"

namespace host {

std::string_view waiting_text(session::Wait wait) {
  switch (wait) {
    case session::Wait::GoalKick: return "your goal kick: click a player, then where he is to run";
    case session::Wait::KickOff: return "your kick-off: click a player, then where he is to run";
    case session::Wait::LooseBall: return "the ball waits for you: click a player, then where he is to run";
    case session::Wait::Nothing: break;
  }
  return {};
}

bool WaitingHint::update(session::Wait now) {
  if (now != seen_) {
    seen_ = now;
    frames_ = 0;
  } else if (frames_ < kFramesBeforeShown) {
    ++frames_;
  }
  const session::Wait show = now == session::Wait::Nothing || frames_ >= kFramesBeforeShown ? now : shown_;
  // A different wait starting at once (without play between) keeps the old hint until its own is due.
  if (show == shown_) return false;
  shown_ = show;
  return true;
}

}  // namespace host
