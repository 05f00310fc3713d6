#pragma once
// Finds text on a picture by matching 8x8 cells against the game's font:
// set glyph bits in the ink colour, clear bits in the paper colour.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "host/common/png_writer.h"

namespace host {

struct TextFont {
  std::span<const uint8_t> glyphs;  // 8 bytes per character, top row first, MSB leftmost
  std::string_view characters;      // the character of each glyph, in glyph order
  uint8_t ink = 15;
  uint8_t paper = 0;
};

struct TextPlace {
  int x;  // left pixel of the first character
  int y;  // top pixel row
};

// A square of the picture that something is drawn over, such as the pointer.
struct Covered {
  int x, y, size;
  bool contains(int px, int py) const { return px >= x && px < x + size && py >= y && py < y + size; }
};

// Looks for `text` at any pixel row and every 8-pixel column. Characters that the
// font lacks never match. Pixels under `covered` match anything, but every character
// needs one of its ink pixels in plain view.
std::optional<TextPlace> find_text(const Picture& pixels, const TextFont& font, std::string_view text,
                                   std::optional<Covered> covered = std::nullopt);

}  // namespace host
