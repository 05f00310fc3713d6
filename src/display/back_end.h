#pragma once
// What each display back-end supplies behind display.h and match_frame.h: one table
// of routines and values per adapter.

#include <cstddef>
#include <cstdint>
#include <span>

#include "display/display.h"

namespace display {

// The match view's picture (match_frame.h).
struct MatchBackEnd {
  void (*begin)(game::Game&);
  bool background_kept;
  void (*print_on_background)(game::Game&, void (*print)(game::Game&));
  void (*begin_frame)(game::Game&);
  void (*sprite)(game::Game&, int frame, uint16_t x, int y);
  uint8_t longest_kick_marker;
  // A display whose sprite file has a marker frame has no marker of its own: none here.
  void (*draw_own_kick_marker)(game::Game&, int x);
  void (*redraw_own_kick_marker)(game::Game&);
  void (*show_frame)(game::Game&);
  void (*end)(game::Game&);
  void (*show_menu_background)(game::Game&);
};

extern const MatchBackEnd kEgaMatch;
extern const MatchBackEnd kCgaMatch;

struct BackEnd {
  void (*attach)(game::Game&);
  void (*load_files)(game::Game&);
  void (*show_menus)(game::Game&);
  void (*draw_menus)(game::Game&);
  void (*show_menus_as_drawn)(game::Game&);
  void (*draw_pointer)(game::Game&);
  void (*erase_pointer)(game::Game&);
  int pointer_step;
  void (*pointer_polled)(game::Game&, uint16_t x, uint16_t y);
  void (*pointer_idle)(game::Game&);
  // Runs once each frame has passed, before next_frame returns.
  void (*frame_passed)(game::Game&);
  bool shown_after_frame;  // display.h: shown_after_frame
  const MatchBackEnd* match;
  std::span<const KeyEntry> keys;
  uint16_t (*text_cursor_at)(int x, int y);
  std::size_t glyph_size;
  void (*draw_glyph)(game::Game&, const uint8_t* glyph);
  void (*draw_header_strip)(game::Game&, int n);
  void (*clear_band)(game::Game&, int y);
  void (*draw_formation_diagram)(game::Game&);
  int picker_right_column_x;
};

extern const BackEnd kEgaBackEnd;
extern const BackEnd kCgaBackEnd;

// Both back-ends: the polled position kept, and the mouse put there too, so that keys
// and mouse move one pointer and the mouse never runs past the limits.
void store_pointer(game::Game& g, uint16_t x, uint16_t y);

}  // namespace display
