#pragma once
// Drawing into EGA display memory: pictures, page copies, blocks, glyphs, sprites,
// and the change of the displayed page after the vertical retrace.

#include <cstdint>
#include <span>

#include "display/display.h"

namespace display::ega {

// How draw_block spreads its source over the planes.
enum class PlaneMode : uint8_t {
  AllPlanes = 0x0F,      // one set of bytes written to all four planes: colours 0 and 15
  PlaneByPlane = 0x01,   // four sets of bytes, planes 0, 1, 2 and 3 in turn
};

inline constexpr int kBytesPerRow = 40;
inline constexpr uint16_t kPlaneBytes = 8000;

// Copies a 32000-byte four-plane picture into a page.
void show_picture(game::Game& g, std::span<const uint8_t> picture, uint16_t page);
// Copies a whole page onto draw_page through the latches.
void copy_page(game::Game& g, uint16_t source_page);
void draw_block(game::Game& g, int row, int byte_column, int width, int height, const uint8_t* source,
                PlaneMode mode);
// Paints an 8x8 glyph (colour 15 on 0) at a byte offset of draw_page.
void draw_glyph(game::Game& g, uint16_t cell, const uint8_t* glyph);
// A 16x16 masked sprite frame of PLAYER.EGA with its top-left pixel at (x, top).
void draw_sprite(game::Game& g, int frame, uint16_t x, int top, uint16_t page);
// The same drawn byte by byte through the EGA's registers, as the game's code does it:
// what draw_sprite's stores past the registers must leave exactly, to the latches.
void draw_sprite_through_registers(game::Game& g, int frame, uint16_t x, int top, uint16_t page);
// The shown page changes once the coming frame has passed (the start address is
// written after its retrace), so `page` is seen from the frame after that one.
void show_after_frame(game::Game& g, uint16_t page);
// The step after each frame has passed (BackEnd::frame_passed): the page asked for goes up.
void apply_page_after_frame(game::Game& g);

}  // namespace display::ega
