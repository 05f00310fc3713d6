#pragma once
// What the page's event listeners saw, as the game's keyboard and mouse get it. The
// page queues each event as six numbers; nothing here needs a browser, so the unit
// tests drive it as the page would.

#include <cstdint>
#include <span>

#include "host/common/input_router.h"
#include "pc/machine.h"

namespace host::web {

enum class PageEventKind : int32_t {
  KeyDown = 1,      // a: USB usage ID of the key
  KeyUp = 2,        // a: likewise
  PointerMove = 3,  // x, y in page pixels from the picture's top-left; w, h the picture's size
  ButtonDown = 4,   // a: button (0 left, 1 middle, 2 right, as the browser numbers them); x, y, w, h
  ButtonUp = 5,     // likewise
  LostFocus = 6,    // the page lost the keyboard and mouse: their releases will not come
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

 private:
  InputRouter router_;
};

// The game pixel under a point of the picture, which the page shows at 4:3 whatever
// its size: the same mapping as the window's.
GamePoint game_point(int x, int y, int w, int h);

}  // namespace host::web
