/*
 * Cuts the page's queue into events and passes each on: keys and buttons through the router,
 * pointer moves straight to the mouse, pad reports through the pad, which is handed the same
 * router. Pause, fast forward and hidden change only this object's own state, which the host reads
 * or takes afterwards.
 */
#include "host/web_input/page_input.h"

#include "host/common/viewport.h"

namespace host::web_input {

namespace {

// The browser numbers the buttons left 0, middle 1, right 2; the mouse driver has
// left 0, right 1, middle 2.
int driver_button(int32_t browser_button) {
  switch (browser_button) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 1;
    default: return -1;
  }
}

}  // namespace

GamePoint game_point(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return {};
  const Size page{w, h};
  return to_game(Rect{0, 0, w, h}, page, page, WindowPoint{x, y});
}

void PageInput::apply(std::span<const int32_t> fields, pc::Machine& machine) {
  // A tail of fewer than six numbers is ignored: 13 numbers give two events.
  for (std::size_t i = 0; i + kPageEventFields <= fields.size(); i += kPageEventFields) {
    apply(PageEvent{fields[i], fields[i + 1], fields[i + 2], fields[i + 3], fields[i + 4], fields[i + 5]}, machine);
  }
}

void PageInput::apply(const PageEvent& e, pc::Machine& machine) {
  const auto kind = static_cast<PageEventKind>(e.kind);
  // Releases and LostFocus pass this test, so a key held when game input goes off can still come
  // up.
  if (!game_input_ && (kind == PageEventKind::KeyDown || kind == PageEventKind::PointerMove ||
                       kind == PageEventKind::ButtonDown)) {
    return;
  }
  switch (kind) {
    case PageEventKind::KeyDown: router_.key(e.a, true, machine.keyboard()); break;
    case PageEventKind::KeyUp: router_.key(e.a, false, machine.keyboard()); break;
    case PageEventKind::PointerMove: {
      const GamePoint p = game_point(e.x, e.y, e.w, e.h);
      // Without a size game_point gives only a default point, so the pointer is left where it is.
      if (e.w > 0 && e.h > 0) machine.mouse().host_move(p.x, p.y);
      break;
    }
    case PageEventKind::ButtonDown:
    case PageEventKind::ButtonUp:
      router_.button(driver_button(e.a), e.kind == static_cast<int32_t>(PageEventKind::ButtonDown),
                     game_point(e.x, e.y, e.w, e.h), machine.mouse());
      break;
    case PageEventKind::LostFocus:
      pad_.release_all(router_, machine);
      router_.release_buttons(machine.mouse());
      router_.release_keys(machine.keyboard());
      fast_forward_key_ = false;
      break;
    case PageEventKind::PadButton:
      if (e.a >= 0 && e.a < kPadButtons) {
        pad_.button(static_cast<host::PadButton>(e.a), e.x != 0, router_, machine, requests_);
      }
      break;
    case PageEventKind::PadAxis:
      if (e.a >= 0 && e.a < kPadAxes) pad_.axis(static_cast<host::PadAxis>(e.a), e.x, router_, machine);
      break;
    // Counted, not flagged: two presses between takes come back as 2.
    case PageEventKind::Pause: ++requests_.pause_presses; break;
    case PageEventKind::FastForward: fast_forward_key_ = e.x != 0; break;
    case PageEventKind::Hidden: hidden_ = e.x != 0; break;
  }
  // Worked out from both sources, so letting go of the key leaves fast forward on while a pad
  // still holds it.
  requests_.fast_forward = fast_forward_key_ || pad_.fast_forward_held();
}

int PageInput::take_pause_presses() {
  const int presses = requests_.pause_presses;
  requests_.pause_presses = 0;
  return presses;
}

}  // namespace host::web_input
