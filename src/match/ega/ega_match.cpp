// The match on the EGA: the pitch page copied to the hidden display page, sprites
// drawn on it, then a flip at the retrace. Text printed into the pitch page becomes
// part of every frame's background.

#include "display/ega/ega_draw.h"
#include "display/ega/ega_pages.h"
#include "match/match.h"
#include "match/match_draw.h"
#include "match/match_painter.h"
#include "match/tables.h"
#include "shell/screens.h"
#include "text/format.h"
#include "text/layout.h"

namespace match {

namespace ega {

namespace {

constexpr int kMarkerY = 195;
constexpr int kMarkerMax = 100;
constexpr int kMenuStrip = 1;

// The first frame is drawn on the second display page.
void start(game::Game& g) { g.display.draw_page = display::kDisplayPage1; }

void print_on_background(game::Game& g, void (*print)(game::Game&)) {
  const uint16_t page = g.display.draw_page;
  g.display.draw_page = display::kPitchPage;
  print(g);
  g.display.draw_page = page;
}

void blank_clock(game::Game& g) {
  print_on_background(g, [](game::Game& gm) {
    text::set_text_position(gm, kClockColumn, kScoreRow);
    text::print_text(gm, "  ");
  });
}

void frame_start(game::Game& g) { display::copy_page(g, display::kPitchPage); }

// The sprite's bottom row is the row above y.
void sprite(game::Game& g, int frame, uint16_t x, int y) {
  display::draw_sprite(g, frame, x, y - 16, g.display.draw_page);
}

void draw_kick_marker(game::Game& g) {
  uint8_t& v = g.kick_length[kManagedSide];
  if (v == 0) v = 2;
  if (v >= kMarkerMax) v = kMarkerMax;
  g.match.objects[kMarker].x = static_cast<int16_t>(marker_x(v));
  draw_object(g, kMarker);
}

void finish_frame(game::Game& g) {
  draw_kick_marker(g);
  tick_clock(g);
  display::set_display_start(g, g.display.draw_page);
  g.display.draw_page ^= display::kDisplayPage1;
}

void reset_kick_marker(game::Game& g) {
  MatchObject& marker = g.match.objects[kMarker];
  marker.y = kMarkerY;
  marker.flags = kStanding;
  marker.frame = marker.sequence = kMarkerSequence;
}

void restore_menus(game::Game& g) {
  display::set_display_start(g, display::kDisplayPage0);
  g.display.back_page = display::kDisplayPage1;
  g.display.draw_page = display::kCompositionPage;
  display::show_picture(g, g.display.picture, display::kDisplayPage0);
  shell::draw_header_strip(g, kMenuStrip);
}

}  // namespace

}  // namespace ega

const MatchPainter kEgaPainter = {
    .start = ega::start,
    .print_on_background = ega::print_on_background,
    .blank_clock = ega::blank_clock,
    .frame_start = ega::frame_start,
    .sprite = ega::sprite,
    .finish_frame = ega::finish_frame,
    .reset_kick_marker = ega::reset_kick_marker,
    .restore_menus = ega::restore_menus,
};

}  // namespace match
