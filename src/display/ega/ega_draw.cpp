#include "display/ega/ega_draw.h"

#include <algorithm>
#include <array>

#include "display/ega/ega_pages.h"

namespace display {

namespace {

constexpr int kSpriteRows = 16;
constexpr int kPageRows = 200;
constexpr int kScratchRows = 80;  // 16 mask rows, then 16 rows for each of the four planes
constexpr int kScratchWidth = 3;

using Scratch = std::array<std::array<uint8_t, kScratchWidth>, kScratchRows>;

uint16_t row_address(int row) { return static_cast<uint16_t>(kBytesPerRow * row); }

// Moves every scratch row `pixels` right as one 24-bit value: ones enter the mask
// rows from the left, zeros the colour rows.
void shift_sprite(Scratch& scratch, int pixels) {
  const uint32_t fill = (0xFFFFFFu << (24 - pixels)) & 0xFFFFFFu;
  for (int r = 0; r < kScratchRows; ++r) {
    auto& row = scratch[static_cast<std::size_t>(r)];
    uint32_t v = static_cast<uint32_t>(row[0] << 16 | row[1] << 8 | row[2]);
    v = (v >> pixels) | (r < kSpriteRows ? fill : 0u);
    row = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
  }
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
  int clipped = top < 0 ? -top : 0;
  if (clipped >= kSpriteRows) return;
  const uint8_t* source = &g.display.sprites[static_cast<std::size_t>(frame) * kSpriteFrameSize];
  Scratch scratch{};
  for (int r = 0; r < kScratchRows; ++r) {
    const bool mask = r < kSpriteRows;
    scratch[static_cast<std::size_t>(r)] = {source[2 * r], source[2 * r + 1], static_cast<uint8_t>(mask ? 0xFF : 0x00)};
  }
  if (x % 8 != 0) shift_sprite(scratch, x % 8);

  pc::Ega& ega = g.pc.ega();
  const auto first = static_cast<uint16_t>(kBytesPerRow * (top + clipped) + x / 8 + page);
  // Cut off at the page's right edge and its last row, not carried onto the next row
  // or into the next page.
  const int bytes = std::clamp(kBytesPerRow - x / 8, 0, kScratchWidth);
  const int rows = std::min(kSpriteRows, kPageRows - top);
  // A byte that would leave the screen as it is (all mask, or no colour) is skipped.
  auto pass = [&](int first_scratch_row, uint8_t no_change) {
    for (int r = clipped; r < rows; ++r) {
      const auto row = static_cast<uint16_t>(first + kBytesPerRow * (r - clipped));
      for (int b = 0; b < bytes; ++b) {
        const uint8_t value = scratch[static_cast<std::size_t>(first_scratch_row + r)][static_cast<std::size_t>(b)];
        if (value == no_change) continue;
        const auto address = static_cast<uint16_t>(row + b);
        ega.read(address);
        ega.write(address, value);
      }
    }
  };
  ega.set_map_mask(0x0F);
  ega.set_data_rotate(0x08);  // AND with the latches: clear where the mask is 0
  pass(0, 0xFF);
  ega.set_data_rotate(0x10);  // OR with the latches: add each plane's colour bits
  for (int plane = 0; plane < 4; ++plane) {
    ega.set_map_mask(static_cast<uint8_t>(1 << plane));
    pass(kSpriteRows * (plane + 1), 0x00);
  }
  ega.set_data_rotate(0x00);
  ega.set_map_mask(0x0F);
}

void show_after_frame(game::Game& g, uint16_t page) { g.display.page_after_frame = page; }

void set_display_start(game::Game& g, uint16_t page) {
  show_after_frame(g, page);
  next_frame(g);
}

void apply_page_after_frame(game::Game& g) {
  if (!g.display.page_after_frame) return;
  g.pc.ega().set_start_high(static_cast<uint8_t>(*g.display.page_after_frame >> 8));
  g.display.page_after_frame.reset();
}

}  // namespace display
