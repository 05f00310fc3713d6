// The CGA's four-colour mode: 2 bits a pixel, four pixels a byte, the leftmost
// pixel in the two most significant bits. Its colours 0-3 stand for different
// shades in its two palettes (0: black, light green, light red, yellow;
// 1: black, light cyan, light magenta, white), so a picture is made for both.
#pragma once

#include <array>
#include <cstdint>

#include "image.h"
#include "planar.h"

namespace assets {

// What one of the 16 colours becomes on the CGA: colour `even` where x + y is
// even and `odd` where it is odd, so two colours can checker into a shade
// between them; both the same for a plain colour.
struct CgaInk {
  std::uint8_t even, odd;
};
constexpr CgaInk plain(std::uint8_t colour) { return {colour, colour}; }
constexpr CgaInk checker(std::uint8_t even, std::uint8_t odd) { return {even, odd}; }

// A picture kind's stand-ins, indexed by the 16 colours.
using CgaColours = std::array<CgaInk, 16>;

// The picture in CGA colours 0-3; kClear pixels stay clear.
Image to_cga(const Image& image, const CgaColours& colours);

// Rows top first, width / 4 bytes a row (width a multiple of 4, pixels 0-3).
Bytes cga_rows(const Image& image, int x, int y, int width, int height);

// A 320x200 picture as an image of CGA display memory, 16384 bytes: the even
// rows at 0-7999, the odd rows at 8192-16191, the two gaps zero.
Bytes cga_screen(const Image& image);

}  // namespace assets
