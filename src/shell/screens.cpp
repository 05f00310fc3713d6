#include "shell/screens.h"

#include "display/display.h"
#include "shell/input.h"

namespace shell {

namespace {


constexpr ClickZone line_zone(int k) {
  return {0, static_cast<uint16_t>(kFirstTextRow + 9 * k), 319, static_cast<uint16_t>(kFirstTextRow + 8 + 9 * k)};
}

}  // namespace

const ClickZone kHeaderZones[6] = {
    {0, 0, 319, 10},     {2, 13, 61, 22},     {64, 13, 123, 22},
    {126, 13, 185, 22},  {188, 13, 247, 22},  {250, 13, 309, 22},
};

const ClickZone kLineGrid[18] = {
    line_zone(0),  line_zone(1),  line_zone(2),  line_zone(3),  line_zone(4),  line_zone(5),
    line_zone(6),  line_zone(7),  line_zone(8),  line_zone(9),  line_zone(10), line_zone(11),
    line_zone(12), line_zone(13), line_zone(14), line_zone(15), line_zone(16), line_zone(17),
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
