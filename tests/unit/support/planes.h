#pragma once
// Pictures stored plane by plane, as the data files and the EGA hold them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace test {

// The colour of pixel (x, y) of a picture `row_bytes` wide and `rows` high whose
// four planes follow each other from `offset` in `data`.
inline uint8_t planar_colour(std::span<const uint8_t> data, std::size_t offset, int row_bytes, int rows, int x, int y) {
  const std::size_t plane_size = static_cast<std::size_t>(row_bytes * rows);
  const std::size_t at = offset + static_cast<std::size_t>(y * row_bytes + x / 8);
  if (at + 3 * plane_size >= data.size()) throw std::out_of_range("pixel outside the planes");
  uint8_t colour = 0;
  for (std::size_t plane = 0; plane < 4; ++plane) {
    colour = static_cast<uint8_t>(colour | (((data[at + plane * plane_size] >> (7 - x % 8)) & 1) << plane));
  }
  return colour;
}

}  // namespace test
