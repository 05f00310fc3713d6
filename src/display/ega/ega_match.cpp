// The match on the EGA: the pitch page copied to the hidden display page, sprites
// drawn on it, then a flip once the frame has passed. Text printed into the pitch page
// becomes part of every frame's background.

#include "display/back_end.h"
#include "display/ega/ega_draw.h"
#include "display/ega/ega_pages.h"

namespace display {

namespace ega {

namespace {

constexpr uint8_t kLongestKickMarker = 100;
constexpr int kSpriteRows = 16;

// The first frame is drawn on the second display page.
void begin(game::Game& g) { g.display.draw_page = kDisplayPage1; }

void print_on_background(game::Game& g, void (*print)(game::Game&)) {
  const uint16_t page = g.display.draw_page;
  g.display.draw_page = kPitchPage;
  print(g);
  g.display.draw_page = page;
}

void begin_frame(game::Game& g) { copy_page(g, kPitchPage); }

// The sprite's bottom row is the row above y.
void sprite(game::Game& g, int frame, uint16_t x, int y) { draw_sprite(g, frame, x, y - kSpriteRows, g.display.draw_page); }

// The frame goes up once the coming frame has passed; the next is drawn on the other page.
void show_frame(game::Game& g) {
  show_after_frame(g, g.display.draw_page);
  g.display.draw_page ^= kDisplayPage1;
}

// The first display page goes up once the coming frame has passed; the menus are put
// on it after that frame.
void end(game::Game& g) { show_after_frame(g, kDisplayPage0); }

void show_menu_background(game::Game& g) {
  g.display.back_page = kDisplayPage1;
  g.display.draw_page = kCompositionPage;
  show_picture(g, g.display.picture, kDisplayPage0);
}

}  // namespace

}  // namespace ega

const MatchBackEnd kEgaMatch = {
    .begin = ega::begin,
    .background_kept = true,
    .print_on_background = ega::print_on_background,
    .begin_frame = ega::begin_frame,
    .sprite = ega::sprite,
    // The marker is a sprite of the frame, drawn like the players: none of its own.
    .longest_kick_marker = ega::kLongestKickMarker,
    .draw_own_kick_marker = nullptr,
    .redraw_own_kick_marker = nullptr,
    .show_frame = ega::show_frame,
    .end = ega::end,
    .show_menu_background = ega::show_menu_background,
};

}  // namespace display
