/*
 * Passes the game's display calls through a table of function pointers and constants, so callers
 * need not test the adapter. The forwarding calls follow the pointer that attach stores, so attach
 * must run first. next_frame adds the wait for the retrace, and store_pointer is shared code that
 * a back-end calls back.
 */
#include "display/display.h"

// The display interface: each call goes to the back-end that attach chose for the
// machine's adapter.

#include "display/back_end.h"

namespace display {

namespace {

const BackEnd& back_end(const game::Game& g) { return *g.display.back_end; }

constexpr pc::PerAdapter<const BackEnd*> kBackEnds{{pc::Adapter::Ega, &kEgaBackEnd},
                                                   {pc::Adapter::Cga, &kCgaBackEnd}};

}  // namespace

void attach(game::Game& g) {
  // Stored first, because the next line already reaches the back-end through it.
  g.display.back_end = kBackEnds[g.pc.adapter()];
  back_end(g).attach(g);
}
void load_files(game::Game& g) { back_end(g).load_files(g); }
void show_menus(game::Game& g) { back_end(g).show_menus(g); }
void draw_menus(game::Game& g) { back_end(g).draw_menus(g); }
void show_menus_as_drawn(game::Game& g) { back_end(g).show_menus_as_drawn(g); }
bool shown_after_frame(const game::Game& g) { return back_end(g).shown_after_frame; }

void draw_pointer(game::Game& g) { back_end(g).draw_pointer(g); }
void erase_pointer(game::Game& g) { back_end(g).erase_pointer(g); }
int pointer_step(const game::Game& g) { return back_end(g).pointer_step; }
void pointer_polled(game::Game& g, uint16_t x, uint16_t y) { back_end(g).pointer_polled(g, x, y); }
void pointer_idle(game::Game& g) { back_end(g).pointer_idle(g); }
std::span<const KeyEntry> display_keys(const game::Game& g) { return back_end(g).keys; }

// On the EGA the result leaves out the page: x 10, y 8 gives 40 * 8 + 5 = 325, and draw_page is
// added when the glyph is drawn.
uint16_t text_cursor_at(const game::Game& g, int x, int y) { return back_end(g).text_cursor_at(x, y); }
std::size_t glyph_size(const game::Game& g) { return back_end(g).glyph_size; }
void draw_glyph(game::Game& g, const uint8_t* glyph) { back_end(g).draw_glyph(g, glyph); }

void draw_header_strip(game::Game& g, int n) { back_end(g).draw_header_strip(g, n); }
void clear_band(game::Game& g, int y) { back_end(g).clear_band(g, y); }
void draw_formation_diagram(game::Game& g) { back_end(g).draw_formation_diagram(g); }

int picker_right_column_x(const game::Game& g) { return back_end(g).picker_right_column_x; }

void next_frame(game::Game& g) {
  // The retrace comes first: frame_passed may change the EGA's start address, which must not
  // affect the frame just shown.
  g.pc.wait_vertical_retrace();
  back_end(g).frame_passed(g);
}

void store_pointer(game::Game& g, uint16_t x, uint16_t y) {
  g.input.pointer_x = x;
  g.input.pointer_y = y;
  // Keeps the mouse's own position equal to the stored one when keys moved the pointer.
  if (g.mouse_present()) g.pc.mouse().set_position(x, y);
}

}  // namespace display
