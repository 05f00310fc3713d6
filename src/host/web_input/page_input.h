#pragma once
// What the page's event listeners saw, as the game's keyboard and mouse get it, and
// what they ask of the host (pause, fast forward). The page queues each event as six
// numbers; nothing here needs a browser, so the unit tests drive it as the page would.
// The numbers come from the page's script: any of them may be anything.

#include <cstdint>
#include <span>

#include "host/common/gamepad.h"
#include "host/common/input_router.h"
#include "host/common/time_requests.h"
#include "pc/machine.h"

namespace host::web_input {

enum class PageEventKind : int32_t {
  KeyDown = 1,      // a: USB usage ID of the key
  KeyUp = 2,        // a: likewise
  PointerMove = 3,  // x, y in page pixels from the picture's top-left; w, h the picture's size
  ButtonDown = 4,   // a: button (0 left, 1 middle, 2 right, as the browser numbers them); x, y, w, h
  ButtonUp = 5,     // likewise
  LostFocus = 6,    // the page lost the keyboard, mouse and pads: their releases will not come
  PadButton = 7,    // a: host::PadButton number; x: 1 down, 0 up
  PadAxis = 8,      // a: host::PadAxis number; x: its position
  Pause = 9,        // the page's pause key was pressed: pause, or go on
  FastForward = 10,  // the page's fast-forward key; x: 1 held, 0 let go
  Hidden = 11,       // x: 1 the page was hidden (another tab, the window minimised), 0 shown again
};

struct PageEvent {
  int32_t kind;
  int32_t a;
  int32_t x, y, w, h;
};
inline constexpr int kPageEventFields = 6;

class PageInput {
 public:
  // `fields` is the page's queue, six numbers an event.
  void apply(std::span<const int32_t> fields, pc::Machine& machine);
  void apply(const PageEvent& event, pc::Machine& machine);
  // At each retrace, before the frame's events.
  void new_frame(pc::MouseDriver& mouse) { router_.new_frame(mouse); }
  // At each retrace: a pad's stick moves the pointer.
  void frame(pc::Machine& machine) { pad_.frame(router_, machine); }
  // While the host has the game paused, the pads' presses do not reach it.
  void set_paused(bool paused) {
    paused_ = paused;
    pad_.set_paused(paused_ || !game_input_);
  }
  // Off while a recording plays: no press or move of the page's reaches the game
  // (releases of what reached it still do); pause and fast forward are asked for as ever.
  void set_game_input(bool on) {
    game_input_ = on;
    pad_.set_paused(paused_ || !game_input_);
  }

  // Pause and fast forward as the page's keys and pads ask them (the pause presses
  // since they were last taken).
  const TimeRequests& requests() const { return requests_; }
  // The pause toggles asked for since the last call.
  int take_pause_presses();
  // The page is hidden: the game stands until it is shown.
  bool hidden() const { return hidden_; }

 private:
  InputRouter router_;
  Gamepad pad_;  // all the page's pads: the browser's reports of them are merged
  TimeRequests requests_;
  bool hidden_ = false;
  bool fast_forward_key_ = false;
  bool paused_ = false;
  bool game_input_ = true;
};

// The game pixel under a point of the picture, which the page shows at 4:3 whatever
// its size: the same mapping as the window's.
GamePoint game_point(int x, int y, int w, int h);

}  // namespace host::web_input
