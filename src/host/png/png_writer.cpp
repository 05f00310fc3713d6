/*
 * Expands each palette index to three colour bytes in memory, then has libpng write the rows out.
 * The file handle closes itself; the libpng structs are destroyed by hand on each exit after their
 * creation.
 */
#include "host/png/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace host::png {

std::string write_png(const std::filesystem::path& file, const Picture& pixels, std::span<const uint32_t> palette) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) return "cannot create " + file.string();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return "cannot start a PNG";
  }
  constexpr int w = kWidth, h = kHeight;
  std::vector<uint8_t> rgb(static_cast<std::size_t>(w * h * 3));
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // An index past the palette's end becomes black; 0x112233 is stored as the bytes 0x11, 0x22,
    // 0x33.
    const uint32_t c = pixels[i] < palette.size() ? palette[pixels[i]] : 0;
    rgb[i * 3] = static_cast<uint8_t>(c >> 16);
    rgb[i * 3 + 1] = static_cast<uint8_t>(c >> 8);
    rgb[i * 3 + 2] = static_cast<uint8_t>(c);
  }
  std::vector<png_bytep> rows(h);
  for (int y = 0; y < h; ++y) rows[static_cast<std::size_t>(y)] = &rgb[static_cast<std::size_t>(y * w * 3)];
  // libpng reports errors by jumping back here, so the buffers are built first and the return
  // still destroys them.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return "cannot write " + file.string();
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return {};
}

}  // namespace host::png
