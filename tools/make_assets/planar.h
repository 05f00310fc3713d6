// The EGA's four-plane layout: a rectangle of a picture becomes four blocks of
// rows (planes 0 to 3, colour bits 0 to 3), eight pixels a byte, leftmost pixel
// in the most significant bit.
#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

namespace assets {

using Bytes = std::vector<std::uint8_t>;

// Planes 0-3 of the rectangle one after the other; width must be a multiple of 8.
Bytes to_planes(const Image& image, int x, int y, int width, int height);

// A whole 320x200 picture: 32000 bytes.
Bytes to_planes(const Image& image);

// One plane of the rectangle: a bit is set where the pixel has colour bit `plane`.
Bytes plane_bits(const Image& image, int x, int y, int width, int height, int plane);

void append(Bytes& to, const Bytes& bytes);

}  // namespace assets
