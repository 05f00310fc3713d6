#pragma once
// Drawing straight onto the CGA screen: pictures, blocks, glyphs, the four shifted
// sprite sets and the pointer over a saved background. Every write stays inside its
// row and inside the 200 rows.

#include <cstdint>
#include <span>

#include "display/display.h"

namespace display::cga {

// The offset of row y (0-199) on the screen.
uint16_t row_address(int y);
// The row and byte column of a screen offset; a row of 200 or more lies in a bank's
// 192 bytes that are not shown.
struct ScreenPlace {
  int row;
  int column;
};
ScreenPlace place_of(uint16_t offset);

// A 16384-byte image of display memory copied to the screen whole.
void show_picture(game::Game& g, std::span<const uint8_t> image);
// Rows of `width` bytes, one after the other in the source, to row + r at byte offset.
void draw_block(game::Game& g, int row, int byte_offset, int width, int height, const uint8_t* source);
// Plain rows top to bottom (80 bytes each) to screen rows first_row onwards.
void copy_rows(game::Game& g, const uint8_t* rows, int first_row, int count);
// A glyph's 8 rows of 2 bytes at a screen offset.
void draw_glyph(game::Game& g, uint16_t offset, const uint8_t* glyph);

// Sets 1-3 of the sprite buffer made from set 0: every 4-byte row one pixel further
// right as one 32-bit value, ones entering the mask rows and zeros the colour rows.
void make_shifted_sets(game::Game& g);
// Frame f of the set for x (x mod 4).
const uint8_t* sprite_frame(const game::Game& g, int frame, int x);
// One sprite row over four bytes: (byte AND mask) OR colour, only for the bytes
// before `limit` (the row's end).
void combine_row(uint8_t* bytes, const uint8_t* frame, int row, int limit);

// The pointer over a saved background, and the background put back.
void draw_pointer(game::Game& g);
void erase_pointer(game::Game& g);

}  // namespace display::cga
