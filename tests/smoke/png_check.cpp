// Checks a screenshot for the window smoke tests.
//
//   png_check bars FILE              the host exerciser's EGA colour bars, pixel for pixel
//   png_check cga-bars FILE N        its CGA colour bars, in CGA palette N (0 or 1)
//   png_check cga-palette FILE       every pixel is a colour of one CGA palette: prints
//                                    "palette 0" or "palette 1" (77: all black, either)
//   png_check text FILE FONT TEXT... every TEXT is shown in the game's font: FONT.EGA
//                                    (16 colours) or FONT.CGA (a CGA palette), by name
//   png_check read FILE FONT X Y N   prints the N characters shown from pixel (X, Y) on
//                                    in that font, '?' for a cell that is none,
//                                    between quotes
//   png_check area FILE X Y W H      prints the colours of that area, RRGGBB, a row a
//                                    line: to compare a part of two pictures
//
// The CGA palettes are those the game shows: palette 0 black, light green, light red,
// yellow; palette 1 black, light cyan, light magenta, white.
//
// Exit status: 0 as expected, 1 not, 2 a file could not be read, 77 the font has no
// glyphs at all (placeholder data files), so there is no text to look for, or (for
// cga-palette) the picture is all black.

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "host/common/screen_text.h"
#include "pc/palette.h"
#include "png_pixels.h"

namespace {

constexpr int kOk = 0, kWrong = 1, kUnreadable = 2, kSkipped = 77;
constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !\"#'()*+,-./:;?=";
constexpr int kBarWidth = 20;       // sixteen bars across 320 pixels
constexpr int kCgaBarWidth = 80;    // four
constexpr int kInvertedFrom = 180;  // the exerciser's bottom rows have the colours reversed
constexpr std::array<std::array<uint32_t, 4>, 2> kCgaPalettes = {{
    {0x000000, 0x55FF55, 0xFF5555, 0xFFFF55},
    {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF},
}};

using Rgb = std::vector<uint32_t>;

// A 320x200 PNG as 0xRRGGBB pixels.
std::optional<Rgb> read_rgb(const char* file) {
  auto pixels = smoke::read_png_pixels(file);
  if (!pixels) return std::nullopt;
  if (pixels->width != host::kWidth || pixels->height != host::kHeight) {
    std::cerr << file << ": " << pixels->width << "x" << pixels->height << ", not 320x200\n";
    return std::nullopt;
  }
  return std::move(pixels->rgb);
}

// The picture as indices of `palette`; nullopt, naming the first stray pixel on
// standard error when `say` is set, unless every pixel is one of its colours.
std::optional<host::Picture> indexed(const Rgb& rgb, std::span<const uint32_t> palette, const char* file, bool say) {
  host::Picture picture{};
  for (std::size_t i = 0; i < picture.size(); ++i) {
    std::size_t index = 0;
    while (index < palette.size() && palette[index] != rgb[i]) ++index;
    if (index == palette.size()) {
      if (say) {
        std::fprintf(stderr, "%s: pixel (%zu, %zu) is #%06X, not a palette colour\n", file, i % 320, i / 320, rgb[i]);
      }
      return std::nullopt;
    }
    picture[i] = static_cast<uint8_t>(index);
  }
  return picture;
}

// The CGA palettes (0, 1) that hold every colour of the picture: none, one, or both
// when the picture is all black.
std::vector<int> cga_palettes_of(const Rgb& rgb) {
  std::vector<int> found;
  for (int p = 0; p < 2; ++p) {
    if (indexed(rgb, kCgaPalettes[static_cast<std::size_t>(p)], "", false)) found.push_back(p);
  }
  return found;
}

int check_bars(const host::Picture& picture, int width, int colours) {
  for (int y = 0; y < host::kHeight; ++y) {
    for (int x = 0; x < host::kWidth; ++x) {
      const int bar = x / width;
      const int expected = y < kInvertedFrom ? bar : colours - 1 - bar;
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

int check_cga_palette(const Rgb& rgb, const char* file) {
  const auto palettes = cga_palettes_of(rgb);
  if (palettes.size() == 1) {
    std::cout << "palette " << palettes[0] << "\n";
    return kOk;
  }
  if (palettes.empty()) {
    std::cerr << file << ": not all in the colours of one CGA palette\n";
    indexed(rgb, kCgaPalettes[0], file, true);
    indexed(rgb, kCgaPalettes[1], file, true);
    return kWrong;
  }
  std::cerr << file << ": only black, so no palette can be told\n";
  return kSkipped;
}

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The game's font file, read; nullopt with `status` 2 (unreadable) or 77 (no glyphs).
struct LoadedFont {
  std::vector<uint8_t> glyphs;
  bool cga = false;
  host::TextFont font() const {
    return cga ? host::TextFont::cga(glyphs, kCharacters) : host::TextFont::ega(glyphs, kCharacters);
  }
};

std::optional<LoadedFont> load_font(const char* font_file, int& status) {
  LoadedFont loaded;
  loaded.cga = ends_with(font_file, ".CGA");
  std::ifstream in(font_file, std::ios::binary);
  loaded.glyphs.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (loaded.glyphs.size() < kCharacters.size() * loaded.font().glyph_bytes()) {
    std::cerr << font_file << ": " << loaded.glyphs.size() << " bytes, too short for the font\n";
    status = kUnreadable;
    return std::nullopt;
  }
  bool blank = true;
  for (const uint8_t byte : loaded.glyphs) blank = blank && byte == 0;
  if (blank) {
    std::cerr << font_file << ": every glyph is empty (placeholder data), so no text can be read\n";
    status = kSkipped;
    return std::nullopt;
  }
  return loaded;
}

// The picture in the font's colours: the EGA's sixteen, or the CGA palette it is in.
std::optional<host::Picture> picture_for(const Rgb& rgb, const char* file, bool cga) {
  if (!cga) return indexed(rgb, pc::kEgaPalette, file, true);
  const auto palettes = cga_palettes_of(rgb);
  if (palettes.empty()) {
    check_cga_palette(rgb, file);  // names the stray colours
    return std::nullopt;
  }
  // All black fits both palettes, and reads the same in either.
  return indexed(rgb, kCgaPalettes[static_cast<std::size_t>(palettes[0])], file, true);
}

int check_text(const Rgb& rgb, const char* file, const char* font_file, int count, char** texts) {
  int status = kOk;
  const auto loaded = load_font(font_file, status);
  if (!loaded) return status;
  const auto picture = picture_for(rgb, file, loaded->cga);
  if (!picture) return kUnreadable;
  for (int i = 0; i < count; ++i) {
    if (const auto place = host::find_text(*picture, loaded->font(), texts[i])) {
      std::cout << "\"" << texts[i] << "\" at (" << place->x << ", " << place->y << ")\n";
    } else {
      std::cout << "\"" << texts[i] << "\" not shown\n";
      status = kWrong;
    }
  }
  return status;
}

int read_text(const Rgb& rgb, const char* file, const char* font_file, int x, int y, int count) {
  int status = kOk;
  const auto loaded = load_font(font_file, status);
  if (!loaded) return status;
  const auto picture = picture_for(rgb, file, loaded->cga);
  if (!picture) return kUnreadable;
  std::cout << "\"" << host::read_text(*picture, loaded->font(), {x, y}, count) << "\"\n";
  return kOk;
}

int print_area(const Rgb& rgb, int x, int y, int w, int h) {
  if (x < 0 || y < 0 || w < 1 || h < 1 || x + w > host::kWidth || y + h > host::kHeight) {
    std::cerr << "the area is not inside the 320x200 picture\n";
    return kUnreadable;
  }
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) {
      std::printf("%s%06X", column == x ? "" : " ", rgb[static_cast<std::size_t>(row * host::kWidth + column)]);
    }
    std::printf("\n");
  }
  return kOk;
}

// A whole number from the command line, or nullopt.
std::optional<int> number(const char* text) {
  int value = 0;
  const std::string_view s = text;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  const std::string_view palette = argc > 3 ? argv[3] : "";
  if (!((mode == "bars" && argc == 3) || (mode == "cga-bars" && argc == 4 && (palette == "0" || palette == "1")) ||
        (mode == "cga-palette" && argc == 3) || (mode == "text" && argc >= 5) || (mode == "read" && argc == 7) ||
        (mode == "area" && argc == 7))) {
    std::cerr << "usage: png_check bars FILE | png_check cga-bars FILE 0|1 | png_check cga-palette FILE |\n"
                 "       png_check text FILE FONT TEXT... | png_check read FILE FONT X Y N |\n"
                 "       png_check area FILE X Y W H\n";
    return kUnreadable;
  }
  std::vector<int> numbers;
  if (mode == "read" || mode == "area") {
    for (int i = mode == "read" ? 4 : 3; i < argc; ++i) {
      const auto n = number(argv[i]);
      if (!n) {
        std::cerr << "png_check: " << argv[i] << " is not a whole number\n";
        return kUnreadable;
      }
      numbers.push_back(*n);
    }
  }
  const auto rgb = read_rgb(argv[2]);
  if (!rgb) return kUnreadable;
  if (mode == "bars") {
    const auto picture = indexed(*rgb, pc::kEgaPalette, argv[2], true);
    return picture ? check_bars(*picture, kBarWidth, 16) : kUnreadable;
  }
  if (mode == "cga-bars") {
    const auto picture = indexed(*rgb, kCgaPalettes[palette == "1" ? 1 : 0], argv[2], true);
    return picture ? check_bars(*picture, kCgaBarWidth, 4) : kWrong;
  }
  if (mode == "cga-palette") return check_cga_palette(*rgb, argv[2]);
  if (mode == "read") return read_text(*rgb, argv[2], argv[3], numbers[0], numbers[1], numbers[2]);
  if (mode == "area") return print_area(*rgb, numbers[0], numbers[1], numbers[2], numbers[3]);
  return check_text(*rgb, argv[2], argv[3], argc - 4, argv + 4);
}
