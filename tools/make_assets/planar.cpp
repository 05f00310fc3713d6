/*
 * Packs rectangles of an Image into planar bytes. Each to_planes call runs plane_bits once per
 * plane and joins the blocks with append; a rectangle reaching outside the picture throws from
 * Image::at.
 */
#include "planar.h"

#include <stdexcept>

namespace assets {

Bytes plane_bits(const Image& image, int x, int y, int width, int height, int plane) {
  if (width % 8 != 0) throw std::invalid_argument("plane rows are whole bytes");
  Bytes bytes;
  bytes.reserve(static_cast<std::size_t>(width / 8 * height));
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; column += 8) {
      std::uint8_t byte = 0;
      // A leftmost pixel of colour 10 (binary 1010) sets 0x80 in planes 1 and 3 only. A kClear
      // pixel would set its bit in all four, like white.
      for (int bit = 0; bit < 8; ++bit)
        if ((image.at(column + bit, row) >> plane) & 1) byte = static_cast<std::uint8_t>(byte | (0x80 >> bit));
      bytes.push_back(byte);
    }
  return bytes;
}

Bytes to_planes(const Image& image, int x, int y, int width, int height) {
  Bytes bytes;
  for (int plane = 0; plane < 4; ++plane) append(bytes, plane_bits(image, x, y, width, height, plane));
  return bytes;
}

Bytes to_planes(const Image& image) {
  if (image.width() != 320 || image.height() != 200) throw std::invalid_argument("pictures are 320x200");
  return to_planes(image, 0, 0, 320, 200);
}

void append(Bytes& to, const Bytes& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

}  // namespace assets
