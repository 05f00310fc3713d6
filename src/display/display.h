#pragma once
// The display as the game uses it, whichever adapter draws: where the pictures are
// kept, how a menu frame reaches the screen, where text goes, and the pieces of the
// graphics file. Two back-ends answer: the EGA's (display/ega/) and the CGA's
// (display/cga/); attach chooses the one of the machine's adapter, once.

#include <cstddef>
#include <cstdint>
#include <span>

#include "game/game.h"

namespace display {

// Chooses the back-end of the machine's adapter and fits the display's buffers and
// pages to it: every game needs it before anything is loaded or drawn.
void attach(game::Game& g);

// Start-up: the graphics mode, then the seven files in the back-end's order, each
// picture put where it is kept; the title stays on the screen meanwhile.
void load_files(game::Game& g);
// The end of start-up, once the keyboard routine is in: the menu background replaces
// the title; the menus are drawn on.
void show_menus(game::Game& g);

// Drawing goes to the menus' picture (again, after a restart abandons whatever was drawn on).
void draw_menus(game::Game& g);
// Text entry: the menus' picture on the screen as it is drawn, without the pointer.
void show_menus_as_drawn(game::Game& g);
// Whether a screen asked for (show_menus_as_drawn, end_match) goes up only once the
// coming frame has passed, as the EGA's start address does; the CGA's one screen shows
// it at once. A caller that needs it up before going on lets that frame pass.
bool shown_after_frame(const game::Game& g);

// The pointer. A zone wait shows it when it begins and takes it away when a zone is
// chosen, so that the chosen zone's handler draws on a picture without it.
void draw_pointer(game::Game& g);
void erase_pointer(game::Game& g);
// Pixels a held cursor key moves the pointer in one poll.
int pointer_step(const game::Game& g);
// One poll has read the pointer at (x, y), already held to the screen: stores it and
// makes the screen ready for the coming frame. Neither poll waits: the caller lets
// the frame pass (next_frame).
void pointer_polled(game::Game& g, uint16_t x, uint16_t y);
// One poll with no key held and no mouse: nothing moves.
void pointer_idle(game::Game& g);

// Keys that only this display knows (the CGA's palette key), looked up after the
// keyboard routine's own table.
struct KeyEntry {
  uint8_t scan_code;
  void (*routine)(game::Game&);
};
std::span<const KeyEntry> display_keys(const game::Game& g);

// The text cursor of a layout position: x in half-columns of 4 pixels, y a pixel row.
uint16_t text_cursor_at(const game::Game& g, int x, int y);
// Bytes of one glyph of the loaded font.
std::size_t glyph_size(const game::Game& g);
// A glyph's cell at the text cursor; the cursor moves to the next cell.
void draw_glyph(game::Game& g, const uint8_t* glyph);

// The pieces of the graphics file: a header strip, a blank band of the text area, the
// formation screen's pitch diagram.
void draw_header_strip(game::Game& g, int n);
void clear_band(game::Game& g, int y);
void draw_formation_diagram(game::Game& g);

// The two-column pickers of clubs and players take a click at this x or more as the
// right-hand column.
int picker_right_column_x(const game::Game& g);

// Lets one frame pass: the host shows the screen as it stands at the retrace and
// hands over the input that came. Every wait of the game is this call, in its loop.
void next_frame(game::Game& g);

}  // namespace display
