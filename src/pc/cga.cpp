#include "pc/cga.h"

#include <algorithm>
#include <cstring>

#include "pc/palette.h"

namespace pc {

void Cga::write_run(uint16_t offset, const uint8_t* source, std::size_t count) {
  std::size_t at = wrap(offset);
  while (count > 0) {
    const std::size_t chunk = std::min(count, kMemorySize - at);
    std::memcpy(&memory_[at], source, chunk);
    source += chunk;
    count -= chunk;
    at = 0;
  }
}

void Cga::read_run(uint16_t offset, uint8_t* destination, std::size_t count) const {
  std::size_t at = wrap(offset);
  while (count > 0) {
    const std::size_t chunk = std::min(count, kMemorySize - at);
    std::memcpy(destination, &memory_[at], chunk);
    destination += chunk;
    count -= chunk;
    at = 0;
  }
}

void Cga::set_color_select(uint8_t value) {
  color_select_ = value & 0x3F;
  // Colour 0 is the background; colours 1-3 are the RGBI colours 2, 4, 6 (palette 0)
  // or 3, 5, 7 (palette 1), plus 8 with the intensity bit.
  const std::size_t base = palette_number() + ((color_select_ & 0x10) ? 8u : 0u);
  colours_[0] = kEgaPalette[color_select_ & 0x0F];
  for (std::size_t c = 1; c < 4; ++c) colours_[c] = kEgaPalette[base + 2 * c];
}

void Cga::reset_for_graphics_mode() {
  memory_.fill(0);
  set_color_select(0x30);
}

void Cga::bios_select_palette(uint8_t value) {
  set_color_select(static_cast<uint8_t>((color_select_ & 0x1F) | ((value & 1) << 5)));
}

uint8_t Cga::pixel(int x, int y) const {
  const uint8_t byte = memory_[row_offset(y) + static_cast<std::size_t>(x / 4)];
  return (byte >> (6 - 2 * (x % 4))) & 0x03;
}

namespace {

// The four 2-bit pixels of a byte spread to four bytes, leftmost pixel first.
struct PixelSpread {
  std::array<std::array<uint8_t, 4>, 256> bytes{};
  PixelSpread() {
    for (unsigned v = 0; v < 256; ++v) {
      for (unsigned p = 0; p < 4; ++p) bytes[v][p] = static_cast<uint8_t>((v >> (6 - 2 * p)) & 3u);
    }
  }
};

const PixelSpread kSpread;

}  // namespace

void Cga::shown_rows(Picture& pixels, int first, int end) const {
  uint8_t* out = pixels.data() + static_cast<std::ptrdiff_t>(first) * kWidth;
  for (int y = first; y < end; ++y) {
    const uint8_t* row = &memory_[row_offset(y)];
    for (std::size_t b = 0; b < kBytesPerRow; ++b, out += 4) {
      std::memcpy(out, kSpread.bytes[row[b]].data(), 4);
    }
  }
}

int Cga::shown_row_of(std::size_t index) const {
  // The memory as it lies, the even rows' bank and then the odd rows', and the colour
  // select register after it.
  if (index >= kMemorySize) return kEveryRow;
  const std::size_t in_bank = index % kOddBank;
  if (in_bank >= kBankShown) return kEveryRow;
  return static_cast<int>(in_bank / kBytesPerRow * 2 + index / kOddBank);
}

void Cga::shown_memory(std::vector<uint8_t>& bytes) const {
  bytes.assign(memory_.begin(), memory_.end());
  bytes.push_back(color_select_);
}

}  // namespace pc
