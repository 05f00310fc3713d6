#pragma once
// What the player asks of the game's time rather than of the game, from whatever input
// asks it: the keyboard's Pause and F10, a pad's Start and triggers, the page's keys.

namespace host {

struct TimeRequests {
  int pause_presses = 0;      // pause pressed this many times since last taken: each pauses or goes on
  bool fast_forward = false;  // a fast-forward key or trigger is held
};

}  // namespace host
