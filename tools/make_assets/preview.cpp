// asset_preview DATA OUT: decodes the built data files and writes PNG pictures of
// them in the 16 BIOS colours, and of the CGA files in each of the CGA's two
// palettes (cga0_*.png, cga1_*.png), for looking at the art. It reads the files as
// the game does (planes, banks, masks, glyph bytes), so what it shows is what the
// game shows.
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "match/layouts.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Each entry is 0xRRGGBB, indexed by the pixel value that the four planes spell out, plane 0 being
// the lowest bit. A pixel with planes 1 and 2 set is 2 + 4 = 6, the brown 0xAA5500.
constexpr std::array<std::uint32_t, 16> kPalette = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                    0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                    0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
// The CGA's colours 0-3 in palette 0 and in palette 1.
constexpr std::array<std::array<std::uint32_t, 4>, 2> kCgaPalettes = {{{0x000000, 0x55FF55, 0xFF5555, 0xFFFF55},
                                                                      {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF}}};
// A character's position here is its glyph number in both font files, so the order must match
// theirs. The 26 letters and 10 digits put the space at 36, which the text routines use as their
// fallback, and the 53 characters set the length of the font sheets.
constexpr char kCharacterMap[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !\"#'()*+,-./:;?=";

// One byte a pixel, row by row, holding a colour number and not a colour. The palette is chosen
// only in write_png, which lets the CGA pictures be drawn once and written twice.
struct Picture {
  int width, height;
  std::vector<std::uint8_t> pixels;
  Picture(int w, int h, std::uint8_t fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
  // No clipping here, unlike set(): the caller must keep x and y inside the picture, since x ==
  // width would land on the next row.
  std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  // Drops pixels outside the picture, so planes, rows and text may hang over an edge.
  void set(int x, int y, std::uint8_t c) {
    if (x >= 0 && y >= 0 && x < width && y < height) at(x, y) = c;
  }
};

// Loads the whole file as raw bytes; binary mode keeps line-end translation from altering them. A
// file that won't open throws, which ends the run through the handler in main.
Bytes read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Four plane blocks of `rows` x `bytes_per_row`, starting at `offset`.
void draw_planes(Picture& to, const Bytes& data, std::size_t offset, int bytes_per_row, int rows, int x0, int y0) {
  // Size of one plane. A full screen has 40 * 200 = 8000 bytes a plane, so the same pixel's four
  // bits lie 8000 bytes apart.
  const std::size_t block = static_cast<std::size_t>(bytes_per_row * rows);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < bytes_per_row * 8; ++x) {
      std::uint8_t colour = 0;
      // The byte within plane 0. With 40 bytes a row, pixel x = 10, y = 3 is in byte 3 * 40 + 1 =
      // 121, at bit 7 - 2 = 5, because the leftmost pixel is the top bit. The at() below throws if
      // the file is too short.
      const std::size_t byte = offset + static_cast<std::size_t>(y * bytes_per_row + x / 8);
      for (std::size_t plane = 0; plane < 4; ++plane)
        if ((data.at(byte + plane * block) >> (7 - x % 8)) & 1) colour = static_cast<std::uint8_t>(colour | (1u << plane));
      to.set(x0 + x, y0 + y, colour);
    }
}

// A sprite frame as the game draws it: AND the mask into the background, OR the colours in.
void draw_sprite(Picture& to, const Bytes& sprites, int frame, int x0, int top) {
  // A frame is five blocks of 32 bytes (16 rows of 2): the mask, then planes 0 to 3. Frame 3
  // therefore starts at byte 480.
  const std::size_t base = static_cast<std::size_t>(frame) * 160;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Reads the current pixel's bit from one of the five blocks. Block 0 is the mask, which is
      // why plane p is asked for as block p + 1.
      const auto bit = [&](std::size_t block) {
        return (sprites.at(base + block * 32 + static_cast<std::size_t>(y * 2 + x / 8)) >> (7 - x % 8)) & 1;
      };
      std::uint8_t colour = 0;
      for (std::size_t plane = 0; plane < 4; ++plane)
        if (bit(plane + 1)) colour = static_cast<std::uint8_t>(colour | (1u << plane));
      const int px = x0 + x, py = top + y;
      // Clipping has to be done here because the next line reads the background as well as writing
      // it, through the unchecked at().
      if (px < 0 || py < 0 || px >= to.width || py >= to.height) continue;
      // A set mask bit keeps the background and ORs the colour in; a clear one leaves the colour
      // alone. Where the mask is set and the colour is 0, the background shows through unchanged.
      to.at(px, py) = bit(0) ? static_cast<std::uint8_t>(to.at(px, py) | colour) : colour;
    }
}

// Draws 8x8 cells in white on black. Unset bits write colour 0 too, so text wipes out whatever lay
// behind it. Glyphs take 8 bytes each: B, index 1, is bytes 8 to 15.
void draw_text(Picture& to, const Bytes& font, int x, int y, const std::string& text) {
  for (char c : text) {
    std::size_t index = std::string(kCharacterMap).find(c);
    if (index == std::string::npos) index = 36;  // the game never prints these; show a space
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        to.set(x + column, y + row, (font.at(index * 8 + static_cast<std::size_t>(row)) >> (7 - column)) & 1 ? 15 : 0);
    x += 8;
  }
}

// Writes an indexed PNG with each pixel blown up to a scale x scale square. The palette must hold
// colour_count entries, at most 16, and the picture's colour numbers must stay below that count.
void write_png(const fs::path& path, const Picture& picture, int scale, const std::uint32_t* palette = kPalette.data(),
               int colour_count = 16) {
  FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point with a non-zero result. The branch then
  // releases the libpng structures and the file before turning the error into an exception. It
  // must be set up before the png_ calls that follow.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    throw std::runtime_error("libpng failed on " + path.string());
  }
  png_init_io(png, file);
  const auto w = static_cast<png_uint_32>(picture.width * scale), h = static_cast<png_uint_32>(picture.height * scale);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Splits each 0xRRGGBB entry into three bytes, the casts cutting off the higher bits: 0xAA5500
  // gives AA, 55, 00.
  std::array<png_color, 16> colours{};
  for (std::size_t i = 0; i < static_cast<std::size_t>(colour_count); ++i)
    colours[i] = {static_cast<png_byte>(palette[i] >> 16), static_cast<png_byte>(palette[i] >> 8),
                  static_cast<png_byte>(palette[i])};
  png_set_PLTE(png, info, colours.data(), colour_count);
  png_write_info(png, info);
  // One output row, reused for the whole picture. Dividing by the scale repeats pixels: at scale
  // 3, output columns 0 to 2 all take source column 0, and output rows 0 to 2 source row 0.
  std::vector<png_byte> row(w);
  for (int y = 0; y < picture.height * scale; ++y) {
    for (int x = 0; x < picture.width * scale; ++x)
      row[static_cast<std::size_t>(x)] = picture.pixels[static_cast<std::size_t>((y / scale) * picture.width + x / scale)];
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

// Expects four planes of 8000 bytes from the start of the file, 32000 in all; a shorter file makes
// draw_planes throw.
Picture full_picture(const Bytes& file) {
  Picture picture(320, 200);
  draw_planes(picture, file, 0, 40, 200, 0, 0);
  return picture;
}

// A strip is 39 bytes (312 pixels) by 10 rows, so 390 bytes a plane and 1560 for the four. Strip 3
// starts at byte 4680.
void draw_strip(Picture& to, const Bytes& graphics, int strip, int y) {
  draw_planes(to, graphics, static_cast<std::size_t>(strip) * 1560, 39, 10, 0, y);
}

// Copies without clipping, so the rectangle must lie wholly inside the source. The source is taken
// by non-const reference because at() is not const.
Picture crop(Picture& from, int x, int y, int w, int h) {
  Picture part(w, h);
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column) part.at(column, row) = from.at(x + column, y + row);
  return part;
}

// The CGA files: 2 bits a pixel, four pixels a byte, leftmost pixel in the top bits.
int cga_pixel(const Bytes& data, std::size_t row_at, int x) { return (data.at(row_at + static_cast<std::size_t>(x / 4)) >> (6 - 2 * (x % 4))) & 3; }

// Plain rows of `bytes_per_row` from `offset`.
void draw_cga_rows(Picture& to, const Bytes& data, std::size_t offset, int bytes_per_row, int rows, int x0, int y0) {
  // Four pixels a byte means a row is bytes_per_row * 4 wide: 80 bytes fill the 320-pixel screen,
  // 78 make a 312-pixel strip.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < bytes_per_row * 4; ++x)
      to.set(x0 + x, y0 + y, static_cast<std::uint8_t>(cga_pixel(data, offset + static_cast<std::size_t>(y * bytes_per_row), x)));
}

// An image of display memory: even rows from 0, odd rows from 2000h.
Picture cga_screen(const Bytes& file) {
  // Each bank holds 100 rows of 80 bytes. Row 5 is odd and is the third row of its bank, so it
  // starts at 2000h + 80 * 2.
  Picture picture(320, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      picture.set(x, y, static_cast<std::uint8_t>(cga_pixel(file, (y % 2 ? 0x2000u : 0u) + 80u * static_cast<std::size_t>(y / 2), x)));
  return picture;
}

// (screen AND mask) OR colour, two bits at a time, as the game draws a frame.
void draw_cga_sprite(Picture& to, const Bytes& sprites, int frame, int x0, int top) {
  // A frame is 64 mask bytes followed by 64 colour bytes, each 16 rows of 4, making 128. Both
  // halves use the same row offset, y * 4.
  const std::size_t base = static_cast<std::size_t>(frame) * 128;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int px = x0 + x, py = top + y;
      if (px < 0 || py < 0 || px >= to.width || py >= to.height) continue;
      const int mask = cga_pixel(sprites, base + static_cast<std::size_t>(y * 4), x);
      const int colour = cga_pixel(sprites, base + 64 + static_cast<std::size_t>(y * 4), x);
      // The mask is a two-bit value for each pixel: 3 keeps the background's colour number whole,
      // 0 clears it before the colour goes in.
      to.at(px, py) = static_cast<std::uint8_t>((to.at(px, py) & mask) | colour);
    }
}

// The glyph bytes written straight over the screen.
void draw_cga_text(Picture& to, const Bytes& font, int x, int y, const std::string& text) {
  // A glyph is 8 rows of 2 bytes, 16 in all. Its colours come from the font data itself, where
  // draw_text has to supply 15 and 0.
  for (char c : text) {
    std::size_t index = std::string(kCharacterMap).find(c);
    if (index == std::string::npos) index = 36;
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        to.set(x + column, y + row, static_cast<std::uint8_t>(cga_pixel(font, index * 16 + static_cast<std::size_t>(row) * 2, column)));
    x += 8;
  }
}

// The CGA build's kick-length marker for value v: byte pairs by x mod 4 over rows
// 184, 185, 190 and 191.
void draw_cga_marker(Picture& to, int value) {
  constexpr std::uint8_t kOuter[4][2] = {{0xAB, 0xFF}, {0xEA, 0xFF}, {0xFA, 0xBF}, {0xFE, 0xAF}};
  constexpr std::uint8_t kInner[4][2] = {{0xEF, 0xFF}, {0xFB, 0xFF}, {0xFE, 0xFF}, {0xFF, 0xBF}};
  // One and a half pixels for each unit, rounded down: values 1, 2 and 3 give x = 164, 166 and
  // 167. Value 40 gives 163 + 40 + 20 = 223.
  const int x = 163 + value + value / 2;
  for (int y : {184, 185, 190, 191}) {
    // Rows 184 and 191 share one table, rows 185 and 190 the other. For x = 223 the pair is entry
    // 223 mod 4 = 3.
    const auto& pair = (y == 184 || y == 191) ? kOuter[x % 4] : kInner[x % 4];
    const Bytes bytes = {pair[0], pair[1]};
    // The pair goes down on a byte boundary, with x mod 4 already allowed for by the choice of
    // pair. For x = 223 it covers pixels 220 to 227, replacing what was there.
    for (int i = 0; i < 8; ++i) to.set(x / 4 * 4 + i, y, static_cast<std::uint8_t>(cga_pixel(bytes, 0, i)));
  }
}

// Records count from 1, are 42 bytes long and open with a 12-byte name, so record 8 starts at byte
// 294. The caller must ask only for records the file holds. Name bytes outside kCharacterMap are
// drawn as spaces.
std::string name_of(const Bytes& players, int record) {
  return std::string(players.begin() + (record - 1) * 42, players.begin() + (record - 1) * 42 + 12);
}

// A kick-off to look at: the 4-3-3 against the opponent, still frames facing each
// other, the ball on the centre spot and one loose, and a few walking players to see
// the walk frames on the grass; in the order they are drawn, lowest last.
struct Placed {
  // y is the row just below the sprite, not its top: the EGA scene draws at y - 16 and the CGA one
  // at y - 17.
  int frame, x, y;
};
std::vector<Placed> kick_off_scene() {
  std::vector<Placed> objects;
  const auto& managed = match::FormationLayouts[1];
  // Entry 0 of a layout gets the goalkeeper's frame. The managed side uses the still frames facing
  // right, 0x0F and 0x03; the opponent below uses those facing left, 0x19 and 0x27.
  for (std::size_t i = 0; i < managed.size(); ++i) objects.push_back({i == 0 ? 0x0F : 0x03, managed[i].x, managed[i].y});
  const auto& opponent = match::OpponentLayout;
  for (std::size_t i = 0; i < opponent.size(); ++i) objects.push_back({i == 0 ? 0x19 : 0x27, opponent[i].x, opponent[i].y});
  const Placed others[] = {{0, 155, 56},    {0, 40, 80},     {0x21, 40, 95}, {0x17, 130, 100},
                           {0x0B, 260, 35}, {0x09, 285, 100}, {0x30, 200, 40}, {0x1F, 30, 35}};
  objects.insert(objects.end(), std::begin(others), std::end(others));
  // Figures lower on the pitch are drawn later and so overlap those behind them. The stable sort
  // keeps insertion order for equal y, which puts the extras on top of the two teams there.
  std::stable_sort(objects.begin(), objects.end(), [](const Placed& a, const Placed& b) { return a.y < b.y; });
  return objects;
}

// The score line and the team sheet under the pitch, through either build's text.
template <typename Text>
void match_texts(const Bytes& players, Text text) {
  text(0, 107, "GAFFER UTD");
  text(120, 107, "1");
  text(152, 107, "37");
  text(192, 107, "0");
  text(208, 107, "ROVERS");
  // Two columns with an 11-pixel step: records 1 to 7 on the left from row 118 to 184, records 8
  // to 11 on the right down to row 151. The two SUB lines carry on that step at 162 and 173.
  for (int i = 0; i < 7; ++i) text(24, 118 + 11 * i, name_of(players, 1 + i));
  for (int i = 0; i < 4; ++i) text(184, 118 + 11 * i, name_of(players, 8 + i));
  text(184, 162, "SUB");
  text(184, 173, "SUB");
}

// The CGA files, each picture in both palettes.
void write_cga_previews(const fs::path& data, const fs::path& out, const Bytes& players) {
  const Bytes graphics = read(data / "GRAPHICS.CGA"), font = read(data / "FONT.CGA");
  const Bytes sprites = read(data / "PLAYER.CGA"), pitch_rows = read(data / "PITCH.CGA");
  const Picture title = cga_screen(read(data / "TITLE.CGA"));
  const Picture background = cga_screen(read(data / "SOCCER.CGA"));
  Picture pitch(320, 200);
  draw_cga_rows(pitch, pitch_rows, 0, 80, 200, 0, 0);

  // Strips are 10 rows high and placed every 14, starting 2 down, which leaves a black band of 4
  // rows between neighbours. Each takes 78 * 10 = 780 bytes.
  Picture strips(312, 8 * 14);
  for (int strip = 0; strip < 8; ++strip) draw_cga_rows(strips, graphics, static_cast<std::size_t>(strip) * 780, 78, 10, 0, strip * 14 + 2);
  Picture diagram(192, 128);
  draw_cga_rows(diagram, graphics, 6942, 48, 128, 0, 0);
  // The fill of colour 1 shows as a one-pixel border round each glyph, since an 8x8 cell sits
  // inside a 10x10 square. Glyph 20 goes to column 4, row 1, at (41, 11).
  Picture glyphs(16 * 10, 4 * 10, 1);
  for (int i = 0; i < 53; ++i) draw_cga_text(glyphs, font, (i % 16) * 10 + 1, (i / 16) * 10 + 1, std::string(1, kCharacterMap[i]));

  // Sprites on grass (colour 1) and on black, numbered.
  Picture sheet(10 * 24, 6 * 28, 0);
  // One frame fewer than the EGA sheet: frame 57 is the kick-length marker there, while the CGA
  // marker comes from draw_cga_marker.
  for (int frame = 0; frame < 57; ++frame) {
    // Ten cells of 24x28 to a row. Frame 37 is column 7, row 3, so x = 172 and y = 84, with the
    // number on top and the sprite 10 rows lower.
    const int x = (frame % 10) * 24 + 4, y = (frame / 10) * 28;
    for (int row = 0; row < 18; ++row)
      for (int column = 0; column < 18; ++column) sheet.set(x - 1 + column, y + 9 + row, column < 9 ? 1 : 0);
    draw_cga_text(sheet, font, x, y, std::to_string(frame / 10) + std::to_string(frame % 10));
    draw_cga_sprite(sheet, sprites, frame, x, y + 10);
  }

  // Works on a copy, as the same background is needed again for the formation screen and for its
  // own picture.
  Picture menu = background;
  draw_cga_rows(menu, graphics, 780, 78, 10, 0, 13);
  draw_cga_text(menu, font, 0, 33, "YEAR: 1989");
  for (int i = 0; i < 10; ++i) draw_cga_text(menu, font, 16, 51 + 9 * i, name_of(players, 1 + i));
  draw_cga_sprite(menu, sprites, 55, 150, 70);

  Picture formation = background;
  draw_cga_rows(formation, graphics, 3 * 780, 78, 10, 0, 13);
  draw_cga_rows(formation, graphics, 6942, 48, 128, 56, 49);
  draw_cga_text(formation, font, 56, 33, "PRESENT FORMATION: 4-3-3");
  draw_cga_sprite(formation, sprites, 55, 140, 90);

  // A kick-off, as the EGA one; the CGA build draws a sprite one row higher.
  Picture match = pitch;
  // The text goes on before the sprites because its cells are opaque and would blank out a sprite
  // beneath them.
  match_texts(players, [&](int x, int y, const std::string& t) { draw_cga_text(match, font, x, y, t); });
  const std::vector<Placed> objects = kick_off_scene();
  for (const Placed& object : objects) draw_cga_sprite(match, sprites, object.frame, object.x, object.y - 17);
  draw_cga_sprite(match, sprites, 56, 120, 60 - 17);
  draw_cga_marker(match, 40);

  // The pictures hold colour numbers 0 to 3, so this second pass only swaps the palette and the
  // file name prefix.
  for (int palette = 0; palette < 2; ++palette) {
    const auto png = [&](const std::string& name, const Picture& picture, int scale) {
      write_png(out / ("cga" + std::to_string(palette) + "_" + name + ".png"), picture, scale,
                kCgaPalettes[static_cast<std::size_t>(palette)].data(), 4);
    };
    png("title", title, 3);
    png("soccer", background, 3);
    png("pitch", pitch, 3);
    png("strips", strips, 4);
    png("diagram", diagram, 4);
    png("font", glyphs, 6);
    png("sprites", sheet, 4);
    png("menu", menu, 3);
    png("formation", formation, 3);
    png("match", match, 3);
    Picture copy = match;
    png("zoom_centre", crop(copy, 120, 30, 80, 50), 10);
    png("zoom_marker", crop(copy, 150, 170, 170, 30), 6);
  }
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when reading, decoding or writing throws, and 0 when all
// pictures are written.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: asset_preview DATA-FOLDER OUTPUT-FOLDER\n");
    return 2;
  }
  try {
    const fs::path data = argv[1], out = argv[2];
    // Must come before the first write_png, as fopen does not create folders. An existing folder
    // is no error.
    fs::create_directories(out);
    const Bytes graphics = read(data / "GRAPHICS.EGA"), font = read(data / "FONT.EGA");
    const Bytes sprites = read(data / "PLAYER.EGA"), players = read(data / "SOCCER.DAT");
    const Picture title = full_picture(read(data / "TITLE.EGA"));
    const Picture background = full_picture(read(data / "SOCCER.EGA"));
    const Picture pitch = full_picture(read(data / "PITCH.EGA"));
    Picture title_copy = title;
    write_png(out / "zoom_title_player.png", crop(title_copy, 20, 110, 130, 80), 6);
    write_png(out / "title.png", title, 3);
    write_png(out / "soccer.png", background, 3);
    write_png(out / "pitch.png", pitch, 3);

    Picture strips(312, 8 * 14);
    for (int strip = 0; strip < 8; ++strip) draw_strip(strips, graphics, strip, strip * 14 + 2);
    write_png(out / "strips.png", strips, 4);

    Picture diagram(192, 128);
    // The diagram is 24 bytes (192 pixels) by 128 rows, so each of its planes is 3072 bytes.
    draw_planes(diagram, graphics, 12831, 24, 128, 0, 0);
    write_png(out / "diagram.png", diagram, 4);

    // The dark grey fill makes the edges of the black glyph cells visible.
    Picture glyphs(16 * 10, 4 * 10, 8);
    for (int i = 0; i < 53; ++i)
      draw_text(glyphs, font, (i % 16) * 10 + 1, (i / 16) * 10 + 1, std::string(1, kCharacterMap[i]));
    write_png(out / "font.png", glyphs, 6);

    // Sprites on grass, numbered in the game font.
    Picture sheet(10 * 24, 6 * 28, 0);
    for (int frame = 0; frame < 58; ++frame) {
      const int x = (frame % 10) * 24 + 4, y = (frame / 10) * 28;
      // The 18x18 green patch reaches one pixel beyond the 16x16 frame on each side, so that gaps
      // in the mask show up at the outline.
      for (int row = 0; row < 18; ++row)
        for (int column = 0; column < 18; ++column) sheet.set(x - 1 + column, y + 9 + row, 2);
      draw_text(sheet, font, x, y, std::to_string(frame / 10));
      draw_text(sheet, font, x + 8, y, std::to_string(frame % 10));
      draw_sprite(sheet, sprites, frame, x, y + 10);
    }
    write_png(out / "sprites.png", sheet, 4);

    // A menu screen: the background, the season hub's strip, a few lines and the pointer.
    Picture menu = background;
    draw_strip(menu, graphics, 1, 13);
    draw_text(menu, font, 0, 33, "YEAR: 1989");
    for (int i = 0; i < 10; ++i) draw_text(menu, font, 16, 51 + 9 * i, name_of(players, 1 + i));
    draw_sprite(menu, sprites, 55, 150, 70);
    write_png(out / "menu.png", menu, 3);

    Picture formation = background;
    draw_strip(formation, graphics, 3, 13);
    draw_planes(formation, graphics, 12831, 24, 128, 56, 49);
    draw_text(formation, font, 56, 33, "PRESENT FORMATION: 4-3-3");
    draw_sprite(formation, sprites, 55, 140, 90);
    write_png(out / "formation.png", formation, 3);

    // A kick-off: the 4-3-3 against the opponent's layout, still frames facing each other.
    Picture match = pitch;
    match_texts(players, [&](int x, int y, const std::string& t) { draw_text(match, font, x, y, t); });
    const std::vector<Placed> objects = kick_off_scene();
    for (const Placed& object : objects) draw_sprite(match, sprites, object.frame, object.x, object.y - 16);
    draw_sprite(match, sprites, 56, 120, 60 - 16);
    // The marker's x follows the same sum as draw_cga_marker, here for value 10: 163 + 10 + 5 =
    // 178. This build has it as a sprite frame.
    draw_sprite(match, sprites, 57, 163 + 10 + 5, 195 - 16);
    write_png(out / "match.png", match, 3);
    // Close-ups of the goals and of the kick-off, for the details.
    write_png(out / "zoom_left_goal.png", crop(match, 0, 30, 60, 50), 10);
    write_png(out / "zoom_right_goal.png", crop(match, 260, 30, 60, 50), 10);
    write_png(out / "zoom_centre.png", crop(match, 120, 30, 80, 50), 10);
    write_png(out / "zoom_marker.png", crop(match, 150, 170, 100, 30), 8);

    // Runs last, so a missing CGA file still leaves the EGA pictures written, though the program
    // then returns 1.
    write_cga_previews(data, out, players);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "asset_preview: %s\n", error.what());
    return 1;
  }
  return 0;
}
