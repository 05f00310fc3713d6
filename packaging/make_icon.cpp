// make_icon ART SIZE OUT: draws the text-art icon ART as a SIZE x SIZE RGBA PNG.
//
// ART is a text file. Lines starting with '#' are comments. A line "= C RRGGBB" gives
// the character C a colour ("= C none": transparent). Every other non-empty line is a
// row of the picture, one character a pixel; all rows are as long as there are rows.
// SIZE must be a whole multiple of that: each pixel becomes a square of pixels.

#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using Rgba = std::array<uint8_t, 4>;

[[noreturn]] void fail(const std::string& message) {
  std::cerr << "make_icon: " << message << "\n";
  std::exit(1);
}

struct Art {
  std::map<char, Rgba> colours;
  std::vector<std::string> rows;
};

Art read_art(const char* path) {
  std::ifstream in(path);
  if (!in) fail(std::string("cannot read ") + path);
  Art art;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string where = std::string(path) + ":" + std::to_string(number) + ": ";
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '=') {
      if (line.size() < 5 || line[1] != ' ' || line[3] != ' ') fail(where + "expected \"= C RRGGBB\"");
      const std::string value = line.substr(4);
      Rgba colour{0, 0, 0, 0};
      if (value != "none") {
        char* end = nullptr;
        const unsigned long rgb = std::strtoul(value.c_str(), &end, 16);
        if (value.size() != 6 || *end != '\0') fail(where + "a colour is six hex digits or none");
        colour = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
      }
      art.colours[line[2]] = colour;
      continue;
    }
    for (const char c : line) {
      if (!art.colours.contains(c)) fail(where + "no colour for '" + std::string(1, c) + "'");
    }
    if (!art.rows.empty() && line.size() != art.rows.front().size()) fail(where + "rows differ in length");
    art.rows.push_back(line);
  }
  if (art.rows.empty()) fail(std::string(path) + ": no picture");
  if (art.rows.size() != art.rows.front().size()) fail(std::string(path) + ": the picture is not square");
  return art;
}

void write_png(const char* path, const Art& art, int size) {
  const int side = static_cast<int>(art.rows.size());
  const int scale = size / side;
  std::FILE* file = std::fopen(path, "wb");
  if (!file) fail(std::string("cannot write ") + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) fail("libpng failed");
  if (setjmp(png_jmpbuf(png))) fail(std::string("cannot write ") + path);
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(static_cast<std::size_t>(size) * 4);
  for (int y = 0; y < size; ++y) {
    const std::string& source = art.rows[static_cast<std::size_t>(y / scale)];
    for (int x = 0; x < size; ++x) {
      const Rgba& colour = art.colours.at(source[static_cast<std::size_t>(x / scale)]);
      for (std::size_t k = 0; k < 4; ++k) row[static_cast<std::size_t>(x) * 4 + k] = colour[k];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) fail(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) fail("usage: make_icon ART SIZE OUT.png");
  const Art art = read_art(argv[1]);
  const int side = static_cast<int>(art.rows.size());
  char* end = nullptr;
  const long size = std::strtol(argv[2], &end, 10);
  if (*end != '\0' || size < side || size > 1024 || size % side != 0) {
    fail("SIZE must be a multiple of the picture's " + std::to_string(side) + " pixels, at most 1024");
  }
  write_png(argv[3], art, static_cast<int>(size));
  return 0;
}
