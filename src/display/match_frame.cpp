/*
 * Passes the match view's drawing calls through a table of routines and constants, keeping no
 * state here; the back_end pointer starts null, so display::attach must run before any of them.
 */
#include "display/match_frame.h"

// The match's picture: each call goes to the match part of the back-end that attach chose.

#include "display/back_end.h"

namespace display {

namespace {

const MatchBackEnd& match(const game::Game& g) { return *g.display.back_end->match; }

}  // namespace

void begin_match(game::Game& g) { match(g).begin(g); }
bool match_background_kept(const game::Game& g) { return match(g).background_kept; }
void print_on_match_background(game::Game& g, void (*print)(game::Game&)) { match(g).print_on_background(g, print); }

void begin_match_frame(game::Game& g) { match(g).begin_frame(g); }
void draw_match_sprite(game::Game& g, int frame, uint16_t x, int y) { match(g).sprite(g, frame, x, y); }

// A null routine means the marker goes through draw_match_sprite instead. Ask this before
// draw_own_kick_marker, which calls the pointer untested.
bool kick_marker_is_sprite(const game::Game& g) { return match(g).draw_own_kick_marker == nullptr; }
uint8_t longest_kick_marker(const game::Game& g) { return match(g).longest_kick_marker; }
void draw_own_kick_marker(game::Game& g, int x) { match(g).draw_own_kick_marker(g, x); }
void redraw_own_kick_marker(game::Game& g) {
  // Unlike the other routines this one may be null, and the call then does nothing.
  if (match(g).redraw_own_kick_marker) match(g).redraw_own_kick_marker(g);
}

void show_match_frame(game::Game& g) { match(g).show_frame(g); }
void end_match(game::Game& g) { match(g).end(g); }
void show_menu_background(game::Game& g) { match(g).show_menu_background(g); }

}  // namespace display
