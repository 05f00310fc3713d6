/*
 * Reduces 16-colour pictures to the CGA's four colours and packs them into bytes. The steps run in
 * that order: the colours are mapped first, since the packing refuses any pixel above 3. A full
 * screen is packed as plain rows and then dealt out to the two banks of display memory.
 */
#include "cga.h"

#include <algorithm>
#include <stdexcept>

namespace assets {

Image to_cga(const Image& image, const CgaColours& colours) {
  Image result(image.width(), image.height(), kClear);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const std::uint8_t colour = image.at(x, y);
      // The result starts out clear, so skipping is enough; the test has to come before the colour
      // is used as an index.
      if (colour == kClear) continue;
      if (colour > 15) throw std::invalid_argument("not one of the 16 colours");
      const CgaInk ink = colours[colour];
      // With checker(2, 0), pixel (0, 0) becomes 2, while (1, 0) and (0, 1) become 0.
      result.set(x, y, (x + y) % 2 ? ink.odd : ink.even);
    }
  return result;
}

Bytes cga_rows(const Image& image, int x, int y, int width, int height) {
  if (width % 4 != 0) throw std::invalid_argument("CGA rows are whole bytes");
  Bytes bytes;
  bytes.reserve(static_cast<std::size_t>(width / 4 * height));
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; column += 4) {
      std::uint8_t byte = 0;
      for (int i = 0; i < 4; ++i) {
        const std::uint8_t pixel = image.at(column + i, row);
        if (pixel > 3) throw std::invalid_argument("CGA pixels are colours 0-3");
        // Pixels 3, 0, 2, 1 give 11 00 10 01, or C9h.
        byte = static_cast<std::uint8_t>(byte | pixel << (6 - 2 * i));
      }
      bytes.push_back(byte);
    }
  return bytes;
}

Bytes cga_screen(const Image& image) {
  if (image.width() != 320 || image.height() != 200) throw std::invalid_argument("pictures are 320x200");
  constexpr std::size_t kRow = 80, kOddBank = 0x2000;
  const Bytes rows = cga_rows(image, 0, 0, 320, 200);
  Bytes screen(16384, 0);
  for (std::size_t y = 0; y < 200; ++y) {
    // Row 3 is the second odd row, so it goes to 8192 + 80 = 8272.
    const std::size_t to = (y % 2 ? kOddBank : 0) + kRow * (y / 2);
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(kRow * y), kRow, screen.begin() + static_cast<std::ptrdiff_t>(to));
  }
  return screen;
}

}  // namespace assets
