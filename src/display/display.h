#pragma once
// The display as the game uses it, whichever adapter draws: where the pictures are
// kept, how a menu frame reaches the screen, where text goes, and the pieces of the
// graphics file. The EGA back-end (display/ega/) is the one there is.

#include <cstdint>

#include "game/game.h"

namespace display {

// Fits the display's buffers and pages to the back-end: every game needs it before
// anything is loaded or drawn.
void attach(game::Game& g);

// Start-up: the graphics mode, then the seven files in the back-end's order, each
// picture put where it is kept; the title stays on the screen meanwhile.
void load_files(game::Game& g);
// The end of start-up: the menu background replaces the title; the menus are drawn on.
void show_menus(game::Game& g);

// Drawing goes to the menus' picture (again, after a restart abandons whatever was drawn on).
void draw_menus(game::Game& g);
bool drawing_menus(const game::Game& g);
// One poll of a menu: the finished picture with the pointer on top goes on the screen.
void present_menu_frame(game::Game& g);
// Text entry: the menus' picture on the screen as it is drawn, without the pointer.
void show_menus_as_drawn(game::Game& g);
// The pointer's image at (pointer_x, pointer_y) on the picture about to be shown.
void draw_pointer(game::Game& g);

// The text cursor of a layout position: x in half-columns of 4 pixels, y a pixel row.
uint16_t text_cursor_at(int x, int y);
// A glyph's cell at the text cursor, colour 15 on 0; the cursor moves to the next cell.
void draw_glyph(game::Game& g, const uint8_t* glyph);

// The pieces of the graphics file: a header strip, a blank band of the text area, the
// formation screen's pitch diagram.
void draw_header_strip(game::Game& g, int n);
void clear_band(game::Game& g, int y);
void draw_formation_diagram(game::Game& g);

// The saved game's position numbers are this base plus a place in the club block.
uint16_t saved_game_base();

void wait_vertical_retrace(game::Game& g);

}  // namespace display
