// Checks a screenshot for the window smoke tests.
//
//   png_check bars FILE              the host exerciser's colour bars, pixel for pixel
//   png_check text FILE FONT TEXT... every TEXT is shown in the game's font (FONT.EGA)
//
// Exit status: 0 as expected, 1 not, 2 a file could not be read, 77 the font has no
// glyphs at all (placeholder data files), so there is no text to look for.

#include <png.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/common/screen_text.h"
#include "pc/palette.h"

namespace {

constexpr int kOk = 0, kWrong = 1, kUnreadable = 2, kSkipped = 77;
constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !\"#'()*+,-./:;?=";
constexpr int kBarWidth = 20;       // sixteen bars across 320 pixels
constexpr int kInvertedFrom = 180;  // the exerciser's bottom rows have the colours reversed

std::optional<uint8_t> palette_index(uint32_t rgb) {
  for (std::size_t i = 0; i < pc::kEgaPalette.size(); ++i) {
    if (pc::kEgaPalette[i] == rgb) return static_cast<uint8_t>(i);
  }
  return std::nullopt;
}

// Reads a 320x200 PNG whose every pixel is one of the sixteen palette colours.
std::optional<host::Picture> read_picture(const char* file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file)) {
    std::cerr << file << ": " << image.message << "\n";
    return std::nullopt;
  }
  if (image.width != host::kWidth || image.height != host::kHeight) {
    std::cerr << file << ": " << image.width << "x" << image.height << ", not 320x200\n";
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    std::cerr << file << ": " << image.message << "\n";
    return std::nullopt;
  }
  host::Picture picture{};
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const uint32_t colour = uint32_t{rgb[3 * i]} << 16 | uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
    const auto index = palette_index(colour);
    if (!index) {
      std::fprintf(stderr, "%s: pixel (%zu, %zu) is #%06X, not a palette colour\n", file, i % 320, i / 320,
                   colour);
      return std::nullopt;
    }
    picture[i] = *index;
  }
  return picture;
}

int check_bars(const host::Picture& picture) {
  for (int y = 0; y < host::kHeight; ++y) {
    for (int x = 0; x < host::kWidth; ++x) {
      const int bar = x / kBarWidth;
      const int expected = y < kInvertedFrom ? bar : 15 - bar;
      const int seen = picture[static_cast<std::size_t>(y * host::kWidth + x)];
      if (seen != expected) {
        std::cerr << "pixel (" << x << ", " << y << ") has colour " << seen << ", expected " << expected << "\n";
        return kWrong;
      }
    }
  }
  std::cout << "the colour bars are exact\n";
  return kOk;
}

int check_text(const host::Picture& picture, const char* font_file, int count, char** texts) {
  std::ifstream in(font_file, std::ios::binary);
  const std::vector<uint8_t> glyphs{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (glyphs.size() < kCharacters.size() * 8) {
    std::cerr << font_file << ": " << glyphs.size() << " bytes, too short for the font\n";
    return kUnreadable;
  }
  bool blank = true;
  for (const uint8_t byte : glyphs) blank = blank && byte == 0;
  if (blank) {
    std::cerr << font_file << ": every glyph is empty (placeholder data), so no text can be read\n";
    return kSkipped;
  }
  const host::TextFont font{glyphs, kCharacters};
  int status = kOk;
  for (int i = 0; i < count; ++i) {
    if (const auto place = host::find_text(picture, font, texts[i])) {
      std::cout << "\"" << texts[i] << "\" at (" << place->x << ", " << place->y << ")\n";
    } else {
      std::cout << "\"" << texts[i] << "\" not shown\n";
      status = kWrong;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (!((mode == "bars" && argc == 3) || (mode == "text" && argc >= 5))) {
    std::cerr << "usage: png_check bars FILE | png_check text FILE FONT TEXT...\n";
    return kUnreadable;
  }
  const auto picture = read_picture(argv[2]);
  if (!picture) return kUnreadable;
  return mode == "bars" ? check_bars(*picture) : check_text(*picture, argv[3], argc - 4, argv + 4);
}
