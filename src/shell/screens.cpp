#include "shell/screens.h"

#include "display/display.h"
#include "shell/input.h"

namespace shell {

namespace {

using screen::kHeaderButtons;
using screen::text_line;

}  // namespace

const ClickZone kHeaderZones[6] = {
    screen::kTopBar,    kHeaderButtons[0], kHeaderButtons[1],
    kHeaderButtons[2],  kHeaderButtons[3], kHeaderButtons[4],
};

const ClickZone kLineGrid[18] = {
    text_line(1),  text_line(2),  text_line(3),  text_line(4),  text_line(5),  text_line(6),
    text_line(7),  text_line(8),  text_line(9),  text_line(10), text_line(11), text_line(12),
    text_line(13), text_line(14), text_line(15), text_line(16), text_line(17), text_line(18),
};

void run_screen(game::Game& g, const ScreenDescriptor& screen) {
  screen.draw(g);
  for (;;) {
    const ZoneClick click = wait_for_zone(g, screen.zones);
    const ScreenResult result = screen.handlers[static_cast<std::size_t>(click.zone)](g);
    if (!result.leave) continue;  // whatever the handler drew stays on the screen
    if (result.continuation) result.continuation(g);
    return;
  }
}

ScreenResult end_screen(game::Game&) { return {true, nullptr}; }

ZoneClick wait_for_zone(game::Game& g, ZoneTable zones) {
  draw_pointer(g);
  wait_buttons_released(g);
  // Said to the host, which may sleep until input comes rather than wake every frame.
  struct Waiting {
    explicit Waiting(game::Game& game) : g(game) { g.input.waiting_for_click = true; }
    ~Waiting() { g.input.waiting_for_click = false; }
    game::Game& g;
  } const waiting(g);
  for (;;) {
    const PointerPoll poll = poll_pointer(g);
    // A frame passes at every poll, whatever the flags say. Departure: on the CGA none
    // passed while the match's bit was set, so a game file with that bit froze the menus.
    display::next_frame(g);
    if (poll.buttons == 0) continue;
    // No release is waited for: dragging a held button into a zone selects it.
    for (std::size_t i = 0; i < zones.size(); ++i) {
      if (!zones[i].contains(poll.x, poll.y)) continue;
      display::erase_pointer(g);
      return {static_cast<int>(i), poll.x, poll.y};
    }
  }
}

LineClick wait_for_line(game::Game& g, int first, int count) {
  for (;;) {
    const ZoneClick click = wait_for_zone(g, kLineGrid);
    const auto r = static_cast<int8_t>(click.zone + 1 - first);  // a signed byte: lines above `first` come out negative
    if (r >= 0 && r < count) return {r, click.x};
  }
}

void clear_band(game::Game& g, int y) { display::clear_band(g, y); }

void clear_text_area(game::Game& g) {
  for (int line = 0; line < kTextLines; ++line) clear_band(g, kFirstTextRow + kTextLineHeight * line);
}

void draw_header_strip(game::Game& g, int n) { display::draw_header_strip(g, n); }

}  // namespace shell
