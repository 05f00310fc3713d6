#pragma once
// Finds text on a picture by matching 8x8 cells against the game's font. The EGA font
// has a bit a pixel (set bits in the ink colour, clear bits in the paper colour) and
// its text stands in 8-pixel columns; the CGA font has 2 bits a pixel that are the
// pixels' own colours, and its text can start at any multiple of 4 pixels.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/common/picture.h"

#include "pc/machine.h"
#include "session/session.h"

namespace host {

struct TextFont {
  // 1 bit a pixel: 8 bytes a character, top row first, MSB leftmost. 2 bits a pixel:
  // 16 bytes a character, 2 a row (left byte first), the leftmost pixel in the top bits.
  std::span<const uint8_t> glyphs;
  std::string_view characters;  // the character of each glyph, in glyph order
  uint8_t ink = 15;             // 1 bit a pixel: the colour of a set bit
  uint8_t paper = 0;            // and of a clear one
  int bits_per_pixel = 1;       // 1 or 2
  int column = 8;               // a text's left edge is at a multiple of this many pixels

  // FONT.EGA: white on black in 8-pixel columns.
  static TextFont ega(std::span<const uint8_t> glyphs, std::string_view characters) {
    return {glyphs, characters};
  }
  // FONT.CGA: the glyph's colours, in 4-pixel columns.
  static TextFont cga(std::span<const uint8_t> glyphs, std::string_view characters) {
    return {glyphs, characters, 0, 0, 2, 4};
  }
  std::size_t glyph_bytes() const { return static_cast<std::size_t>(8 * bits_per_pixel); }
};

// The font the game published to the session, in the form of the machine's adapter.
TextFont published_font(const session::Session& session, pc::Adapter adapter);

struct TextPlace {
  int x;  // left pixel of the first character
  int y;  // top pixel row
};

// A square of the picture that something is drawn over, such as the pointer.
struct Covered {
  int x, y, size;
  bool contains(int px, int py) const { return px >= x && px < x + size && py >= y && py < y + size; }
};

// Looks for `text` at any pixel row and every column of the font. Characters that
// the font lacks never match. Pixels under `covered` match anything, but every
// character needs one of its ink pixels (with 2 bits a pixel: one not of colour 0)
// in plain view.
std::optional<TextPlace> find_text(const Picture& pixels, const TextFont& font, std::string_view text,
                                   std::optional<Covered> covered = std::nullopt);
// Whether `text` is drawn with the top-left pixel of its first character at `at`.
bool text_at(const Picture& pixels, const TextFont& font, std::string_view text, TextPlace at,
             std::optional<Covered> covered = std::nullopt);

// The `count` characters shown from `at` on, a cell of 8 pixels each: the font's
// character for a cell that is exactly one of its glyphs, else '?'. Cells past the
// picture's edge are not read.
std::string read_text(const Picture& pixels, const TextFont& font, TextPlace at, int count);

}  // namespace host
