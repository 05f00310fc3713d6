/*
 * Moves runs of bytes between main memory and the CGA's two-bank screen memory, finding each row
 * through a table of offsets. Blocks, glyphs and the pointer are trimmed at the right edge and
 * stop after the last row. Sprites are not shifted while drawing: make_shifted_sets must have run
 * on a loaded set 0, then sprite_frame picks the set and combine_row merges one row. draw_pointer
 * and erase_pointer share the saved background and its address, so they must alternate: a second
 * draw without an erase would save the pointer itself as background.
 */
#include "display/cga/cga_draw.h"

#include <algorithm>
#include <array>

#include "display/cga/cga_layout.h"
#include "display/file_layouts.h"

namespace display::cga {

namespace {

constexpr int kGlyphRows = 8;
constexpr int kGlyphBytes = 2;

struct RowAddresses {
  std::array<uint16_t, kScreenRows> offsets{};
  RowAddresses() {
    for (int y = 0; y < kScreenRows; ++y) offsets[static_cast<std::size_t>(y)] = pc::Cga::row_offset(y);
  }
};

// Filled during static initialization, so initializers in other source files must not rely on
// row_address.
const RowAddresses kRowAddresses;

// Bytes of a row from `column` on that lie on the screen, at most `want`.
int bytes_on_row(int column, int want) { return std::clamp(kBytesPerRow - column, 0, want); }

// The leftmost byte goes on top, so that a right shift carries pixels from one byte into the next
// on the screen.
uint32_t row_value(const uint8_t* row) {
  return static_cast<uint32_t>(row[0]) << 24 | static_cast<uint32_t>(row[1]) << 16 |
         static_cast<uint32_t>(row[2]) << 8 | row[3];
}

void put_row_value(uint8_t* row, uint32_t v) {
  for (int b = 0; b < kSpriteBytes; ++b) row[b] = static_cast<uint8_t>(v >> (24 - 8 * b));
}

}  // namespace

// The table is indexed unchecked: y must be 0 to 199.
uint16_t row_address(int y) { return kRowAddresses.offsets[static_cast<std::size_t>(y)]; }

// Offset kOddBank + 85 gives bank 1 and 85 within it, so row 2 * 1 + 1 = 3 and column 5.
ScreenPlace place_of(uint16_t offset) {
  const int bank = offset >= pc::Cga::kOddBank ? 1 : 0;
  const int within = offset - bank * pc::Cga::kOddBank;
  return {2 * (within / kBytesPerRow) + bank, within % kBytesPerRow};
}

void show_picture(game::Game& g, std::span<const uint8_t> image) {
  g.pc.cga().write_run(0, image.data(), std::min(image.size(), kScreenImageSize));
}

void draw_block(game::Game& g, int row, int byte_offset, int width, int height, const uint8_t* source) {
  // Only the written length shrinks; the source still advances by the full width. With width 4 at
  // byte offset 78, two bytes of each row are written and two skipped.
  const int shown = bytes_on_row(byte_offset, width);
  for (int r = 0; r < height && row + r < kScreenRows; ++r) {
    g.pc.cga().write_run(static_cast<uint16_t>(row_address(row + r) + byte_offset), source + r * width,
                         static_cast<std::size_t>(shown));
  }
}

void copy_rows(game::Game& g, const uint8_t* rows, int first_row, int count) {
  // Rows go one at a time because neighbouring screen rows lie in different banks.
  for (int r = 0; r < count && first_row + r < kScreenRows; ++r) {
    g.pc.cga().write_run(row_address(first_row + r), rows + r * kBytesPerRow, kBytesPerRow);
  }
}

void draw_glyph(game::Game& g, uint16_t offset, const uint8_t* glyph) {
  const ScreenPlace at = place_of(offset);
  // A glyph at the last byte column or below the last row is cut off, not wrapped.
  const int shown = bytes_on_row(at.column, kGlyphBytes);
  for (int r = 0; r < kGlyphRows && at.row + r < kScreenRows; ++r) {
    g.pc.cga().write_run(static_cast<uint16_t>(row_address(at.row + r) + at.column), glyph + kGlyphBytes * r,
                         static_cast<std::size_t>(shown));
  }
}

// Each set is made from the one before it, so the sets must be built in ascending order; set 3 has
// then moved three pixels.
void make_shifted_sets(game::Game& g) {
  uint8_t* sets = g.display.sprites.data();
  for (std::size_t s = 1; s < kSpriteSets; ++s) {
    const uint8_t* from = sets + (s - 1) * kSpriteSetSize;
    uint8_t* to = sets + s * kSpriteSetSize;
    for (std::size_t f = 0; f < kSpriteFrames; ++f) {
      for (int r = 0; r < 2 * kSpriteRows; ++r) {
        const std::size_t at = f * kSpriteFrameSize + static_cast<std::size_t>(r * kSpriteBytes);
        // A mask row 0F FF FF FF becomes C3 FF FF FF: the entering ones keep the background at the
        // left.
        const bool mask = r < kSpriteRows;
        // One pixel is two bits; the rightmost pixel of the row drops out.
        const uint32_t v = row_value(from + at) >> 2 | (mask ? 0xC0000000u : 0u);
        put_row_value(to + at, v);
      }
    }
  }
}

// The set supplies only the shift within a byte; the caller adds the column x / 4. For x = 13 that
// is set 1 at column 3.
const uint8_t* sprite_frame(const game::Game& g, int frame, int x) {
  const std::size_t set = static_cast<std::size_t>(x) % kSpriteSets;
  return &g.display.sprites[set * kSpriteSetSize + static_cast<std::size_t>(frame) * kSpriteFrameSize];
}

void combine_row(uint8_t* bytes, const uint8_t* frame, int row, int limit) {
  const uint8_t* mask = frame + row * kSpriteBytes;
  const int n = std::min(limit, kSpriteBytes);
  for (int b = 0; b < n; ++b) bytes[b] = static_cast<uint8_t>((bytes[b] & mask[b]) | mask[static_cast<std::size_t>(b) + kColourOffset]);
}

void draw_pointer(game::Game& g) {
  const int x = g.input.pointer_x, y = g.input.pointer_y;
  const int column = x / 4;
  const uint8_t* frame = sprite_frame(g, kPointerFrame, x);
  CgaDisplayState& cga = g.display.cga;
  // At the right edge the pointer is cut off at the row's end, not carried onto the next row.
  const int shown = bytes_on_row(column, kSpriteBytes);
  for (int r = 0; r < kSpriteRows && y + r < kScreenRows; ++r) {
    const auto at = static_cast<uint16_t>(row_address(y + r) + column);
    // Saved rows stay four bytes apart even when fewer are shown; erase_pointer relies on the same
    // spacing.
    uint8_t* saved = &cga.pointer_save[static_cast<std::size_t>(r * kSpriteBytes)];
    g.pc.cga().read_run(at, saved, static_cast<std::size_t>(shown));
    std::array<uint8_t, kSpriteBytes> bytes{};
    std::copy_n(saved, shown, bytes.begin());
    combine_row(bytes.data(), frame, r, shown);
    g.pc.cga().write_run(at, bytes.data(), static_cast<std::size_t>(shown));
  }
  cga.pointer_save_address = static_cast<uint16_t>(row_address(y) + column);
}

void erase_pointer(game::Game& g) {
  CgaDisplayState& cga = g.display.cga;
  if (cga.pointer_save_address == CgaDisplayState::kNoPointer) return;
  // The place comes from the saved address, not from the input position, which may have changed
  // since the draw.
  const ScreenPlace at = place_of(cga.pointer_save_address);
  const int shown = bytes_on_row(at.column, kSpriteBytes);
  for (int r = 0; r < kSpriteRows && at.row + r < kScreenRows; ++r) {
    g.pc.cga().write_run(static_cast<uint16_t>(row_address(at.row + r) + at.column),
                         &cga.pointer_save[static_cast<std::size_t>(r * kSpriteBytes)], static_cast<std::size_t>(shown));
  }
  // Without this a second erase would put the old background over anything drawn since.
  cga.pointer_save_address = CgaDisplayState::kNoPointer;
}

}  // namespace display::cga
