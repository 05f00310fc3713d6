#pragma once
// A PNG file's pixels as 0xRRGGBB, row by row, for the window smoke tests' checkers.

#include <png.h>

#include <cstdint>
#include <iostream>
#include <optional>
#include <vector>

namespace smoke {

struct PngPixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;
};

// Nullopt, with the reason on standard error, when the file cannot be read.
inline std::optional<PngPixels> read_png_pixels(const char* file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file)) {
    std::cerr << file << ": " << image.message << "\n";
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    std::cerr << file << ": " << image.message << "\n";
    return std::nullopt;
  }
  PngPixels pixels{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  pixels.rgb.reserve(bytes.size() / 3);
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
    pixels.rgb.push_back(uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2]);
  }
  return pixels;
}

}  // namespace smoke
