#include "display/ega/ega_draw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>

#include "display/ega/ega_pages.h"

namespace display::ega {

namespace {

constexpr int kSpriteRows = 16;
constexpr int kPageRows = 200;
constexpr int kSpriteBytes = 3;  // 16 pixels moved right by up to 7 cover three bytes

uint16_t row_address(int row) { return static_cast<uint16_t>(kBytesPerRow * row); }

// A sprite frame as it lands on a page: its mask and each plane's colour moved right by
// x % 8 (ones enter the mask from the left, zeros the colours), a row's first byte in
// the lowest bits; and the part of it that is on the page: rows `clipped` to
// `rows` - 1, `bytes` bytes of each.
struct PlacedSprite {
  std::array<pc::Ega::MaskedRow, kSpriteRows> lines{};
  uint16_t first = 0;  // the address of row `clipped`
  int clipped = 0;
  int rows = 0;
  int bytes = 0;

  uint16_t address(int r, int b) const {
    return static_cast<uint16_t>(first + kBytesPerRow * (r - clipped) + b);
  }
  static uint8_t byte(uint32_t line, int b) { return static_cast<uint8_t>(line >> (8 * b)); }
};

// The four bytes of a word in the other order.
constexpr uint32_t turned_round(uint32_t v) {
#if defined(__GNUC__)
  return __builtin_bswap32(v);
#else
  return (v & 0xFFu) << 24 | (v & 0xFF00u) << 8 | (v >> 8 & 0xFF00u) | v >> 24;
#endif
}

PlacedSprite place_sprite(const game::Game& g, int frame, uint16_t x, int top, uint16_t page) {
  PlacedSprite s;
  s.clipped = top < 0 ? -top : 0;
  s.first = static_cast<uint16_t>(kBytesPerRow * (top + s.clipped) + x / 8 + page);
  // Cut off at the page's right edge and its last row, not carried onto the next row
  // or into the next page.
  s.bytes = std::clamp(kBytesPerRow - x / 8, 0, kSpriteBytes);
  s.rows = std::min(kSpriteRows, kPageRows - top);
  // The frame: 16 mask rows, then 16 rows of each plane, two bytes a row.
  const uint8_t* source = &g.display.sprites[static_cast<std::size_t>(frame) * kSpriteFrameSize];
  const int shift = x % 8;
  const uint32_t fill = (0xFFFFFFu << (24 - shift)) & 0xFFFFFFu;
  // A row moved right as one value with its first byte on top, then turned round.
  const auto line = [&](int source_row, uint32_t third, uint32_t enter) {
    const uint8_t* in = source + 2 * source_row;
    const uint32_t bytes = static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 | third << 16;
    return turned_round((turned_round(bytes) >> shift) | enter << 8);
  };
  for (int r = s.clipped; r < s.rows; ++r) {
    pc::Ega::MaskedRow& out = s.lines[static_cast<std::size_t>(r)];
    out.keep = line(r, 0xFF, fill);
    out.colours = {line(kSpriteRows + r, 0, 0), line(2 * kSpriteRows + r, 0, 0), line(3 * kSpriteRows + r, 0, 0),
                   line(4 * kSpriteRows + r, 0, 0)};
  }
  return s;
}

// The sprite as the game draws it through the registers: the mask ANDed into all
// planes, then each plane's colour ORed into it, a byte that would leave the screen
// as it is (all mask, or no colour) skipped.
void draw_through_registers(pc::Ega& ega, const PlacedSprite& s) {
  auto pass = [&](auto value_at, uint8_t no_change) {
    for (int r = s.clipped; r < s.rows; ++r) {
      for (int b = 0; b < s.bytes; ++b) {
        const uint8_t value = PlacedSprite::byte(value_at(s.lines[static_cast<std::size_t>(r)]), b);
        if (value == no_change) continue;
        const uint16_t address = s.address(r, b);
        ega.read(address);
        ega.write(address, value);
      }
    }
  };
  ega.set_map_mask(0x0F);
  ega.set_data_rotate(0x08);  // AND with the latches: clear where the mask is 0
  pass([](const pc::Ega::MaskedRow& line) { return line.keep; }, 0xFF);
  ega.set_data_rotate(0x10);  // OR with the latches: add each plane's colour bits
  for (std::size_t plane = 0; plane < 4; ++plane) {
    ega.set_map_mask(static_cast<uint8_t>(1u << plane));
    pass([plane](const pc::Ega::MaskedRow& line) { return line.colours[plane]; }, 0x00);
  }
  ega.set_data_rotate(0x00);
  ega.set_map_mask(0x0F);
}

// Where the passes of draw_through_registers read last: the last byte with colour in
// the last plane that has any, else the last byte of the mask that is not all ones.
std::optional<std::pair<int, int>> last_read(const PlacedSprite& s) {
  const uint32_t on_page = (1u << (8 * s.bytes)) - 1;
  const auto last_set = [&](auto changing) -> std::optional<std::pair<int, int>> {
    for (int r = s.rows - 1; r >= s.clipped; --r) {
      if (const uint32_t bits = changing(s.lines[static_cast<std::size_t>(r)]) & on_page) {
        return std::pair{r, (std::bit_width(bits) - 1) / 8};
      }
    }
    return std::nullopt;
  };
  for (std::size_t plane = 4; plane-- > 0;) {
    if (auto at = last_set([plane](const pc::Ega::MaskedRow& line) { return line.colours[plane]; })) return at;
  }
  return last_set([](const pc::Ega::MaskedRow& line) { return ~line.keep; });
}

// What draw_through_registers leaves, with far fewer steps. No pass visits a byte
// twice, so in write modes 0, 2 and 3 every byte of each plane ends as (byte & mask) |
// colour, skipped or not; only the latches tell: they hold what the last read found.
// So every byte but that one is stored past the registers, and that one is drawn
// through them as the passes would draw it.
void draw_through_masks(pc::Ega& ega, PlacedSprite& s) {
  if (const auto last = last_read(s)) {
    const auto [r, b] = *last;
    pc::Ega::MaskedRow& line = s.lines[static_cast<std::size_t>(r)];
    const uint32_t bits = 0xFFu << (8 * b);
    const uint8_t mask = PlacedSprite::byte(line.keep, b);
    std::array<uint8_t, 4> colours{};
    for (std::size_t p = 0; p < 4; ++p) colours[p] = PlacedSprite::byte(line.colours[p], b);
    line.keep |= bits;
    for (uint32_t& colour : line.colours) colour &= ~bits;
    ega.store_masked(s.address(s.clipped, 0), kBytesPerRow, static_cast<std::size_t>(s.bytes),
                     std::span(s.lines).subspan(static_cast<std::size_t>(s.clipped),
                                                static_cast<std::size_t>(s.rows - s.clipped)));
    const uint16_t address = s.address(r, b);
    ega.set_map_mask(0x0F);
    ega.set_data_rotate(0x08);
    if (mask != 0xFF) {
      ega.read(address);
      ega.write(address, mask);
    }
    ega.set_data_rotate(0x10);
    for (std::size_t p = 0; p < 4; ++p) {
      if (colours[p] == 0x00) continue;
      ega.set_map_mask(static_cast<uint8_t>(1u << p));
      ega.read(address);
      ega.write(address, colours[p]);
    }
  }
  ega.set_data_rotate(0x00);
  ega.set_map_mask(0x0F);
}

}  // namespace

void show_picture(game::Game& g, std::span<const uint8_t> picture, uint16_t page) {
  pc::Ega& ega = g.pc.ega();
  for (int plane = 0; plane < 4; ++plane) {
    ega.set_map_mask(static_cast<uint8_t>(1 << plane));
    const std::size_t from = static_cast<std::size_t>(plane) * kPlaneBytes;
    if (from + kPlaneBytes <= picture.size()) ega.write_run(page, picture.data() + from, kPlaneBytes);
  }
  ega.set_map_mask(0x0F);
}

void copy_page(game::Game& g, uint16_t source_page) {
  pc::Ega& ega = g.pc.ega();
  ega.set_map_mask(0x0F);
  ega.set_write_mode(1);
  ega.move_run(source_page, g.display.draw_page, kPlaneBytes);
  ega.set_write_mode(0);
}

void draw_block(game::Game& g, int row, int byte_column, int width, int height, const uint8_t* source,
                PlaneMode mode) {
  pc::Ega& ega = g.pc.ega();
  const int sets = mode == PlaneMode::AllPlanes ? 1 : 4;
  for (int set = 0; set < sets; ++set) {
    ega.set_map_mask(mode == PlaneMode::AllPlanes ? uint8_t{0x0F} : static_cast<uint8_t>(1 << set));
    for (int r = 0; r < height; ++r) {
      const auto dest = static_cast<uint16_t>(row_address(row + r) + byte_column + g.display.draw_page);
      ega.write_run(dest, source + (set * height + r) * width, static_cast<std::size_t>(width));
    }
  }
  ega.set_map_mask(0x0F);
}

void draw_glyph(game::Game& g, uint16_t cell, const uint8_t* glyph) {
  pc::Ega& ega = g.pc.ega();
  ega.set_map_mask(0x0F);
  for (int r = 0; r < 8; ++r) ega.write(static_cast<uint16_t>(g.display.draw_page + cell + kBytesPerRow * r), glyph[r]);
}

void draw_sprite(game::Game& g, int frame, uint16_t x, int top, uint16_t page) {
  if (top <= -kSpriteRows) return;
  pc::Ega& ega = g.pc.ega();
  PlacedSprite placed = place_sprite(g, frame, x, top, page);
  // In write mode 1 every write stores the latches, so the passes change nothing but
  // them: not worth a faster way.
  if (ega.write_mode() == 1) {
    draw_through_registers(ega, placed);
  } else {
    draw_through_masks(ega, placed);
  }
}

void draw_sprite_through_registers(game::Game& g, int frame, uint16_t x, int top, uint16_t page) {
  if (top <= -kSpriteRows) return;
  draw_through_registers(g.pc.ega(), place_sprite(g, frame, x, top, page));
}

void show_after_frame(game::Game& g, uint16_t page) { g.display.page_after_frame = page; }

void apply_page_after_frame(game::Game& g) {
  if (!g.display.page_after_frame) return;
  g.pc.ega().set_start_high(static_cast<uint8_t>(*g.display.page_after_frame >> 8));
  g.display.page_after_frame.reset();
}

}  // namespace display::ega
