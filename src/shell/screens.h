#pragma once
// Screens made of click zones, the runner that dispatches clicks, and the
// routines that clear the text area.

#include <cstdint>
#include <span>

#include "game/game.h"
#include "screen/frame.h"

namespace shell {

using ClickZone = screen::Box;

using ZoneTable = std::span<const ClickZone>;
using DrawRoutine = void (*)(game::Game&);

// What a handler tells its screen: stay, or leave and then run the continuation.
struct ScreenResult {
  bool leave = false;
  DrawRoutine continuation = nullptr;
};
inline constexpr ScreenResult kStay{};
inline ScreenResult leave_with(DrawRoutine continuation) { return {true, continuation}; }

using Handler = ScreenResult (*)(game::Game&);

struct ScreenDescriptor {
  DrawRoutine draw;
  ZoneTable zones;
  std::span<const Handler> handlers;  // one per zone, in zone order
};

struct ZoneClick {
  int zone;
  uint16_t x;
  uint16_t y;
};

struct LineClick {
  int index;  // 0 to count-1 within the run of lines
  uint16_t x;
};

// The top bar and the five buttons of a header strip, shared by every screen.
extern const ClickZone kHeaderZones[6];
// One full-width zone per text line 1-18.
extern const ClickZone kLineGrid[18];

using screen::kFirstTextRow;
using screen::kTextLineHeight;
using screen::kTextLines;
// The pixel row of text line n (1-18).
constexpr int text_row(int line) { return 15 + 9 * line; }

void run_screen(game::Game& g, const ScreenDescriptor& screen);
ScreenResult end_screen(game::Game& g);
ZoneClick wait_for_zone(game::Game& g, ZoneTable zones);
LineClick wait_for_line(game::Game& g, int first, int count);
// A click on any of the 18 text lines: how cards, messages and tables wait.
inline void wait_for_any_line(game::Game& g) { wait_for_line(g, 1, kTextLines); }
void clear_text_area(game::Game& g);
void clear_band(game::Game& g, int y);
void draw_header_strip(game::Game& g, int n);

}  // namespace shell
