#include "pc/ega.h"

#include <algorithm>
#include <cstring>

#include "pc/palette.h"

namespace pc {

uint8_t Ega::read(uint16_t address) {
  for (std::size_t p = 0; p < 4; ++p) latches_[p] = planes_[p][address];
  return latches_[read_map_];
}

uint8_t Ega::combine(uint8_t value, uint8_t latch) const {
  switch (function_) {
    case Function::And: return value & latch;
    case Function::Or: return value | latch;
    case Function::Xor: return value ^ latch;
    case Function::Replace: break;
  }
  return value;
}

void Ega::write(uint16_t address, uint8_t value) {
  for (std::size_t p = 0; p < 4; ++p) {
    if (!(map_mask_ & (1u << p))) continue;
    planes_[p][address] = write_mode_ == 1 ? latches_[p] : combine(value, latches_[p]);
  }
}

void Ega::write_run(uint16_t address, const uint8_t* source, std::size_t count) {
  if (write_mode_ == 0 && function_ == Function::Replace) {
    // Plain stores: copy straight into each enabled plane, wrapping at 64 KiB.
    for (std::size_t p = 0; p < 4; ++p) {
      if (!(map_mask_ & (1u << p))) continue;
      uint16_t a = address;
      for (std::size_t i = 0; i < count; ++i) planes_[p][a++] = source[i];
    }
    return;
  }
  for (std::size_t i = 0; i < count; ++i) write(static_cast<uint16_t>(address + i), source[i]);
}

void Ega::move_run(uint16_t source, uint16_t destination, std::size_t count) {
  const bool fast = write_mode_ == 1 && count > 0 && source + count <= kPlaneSize &&
                    destination + count <= kPlaneSize;
  if (fast) {
    // Latched copy: each read loads the latches and each write stores them, so the
    // run is a plane-by-plane move; the latches end holding the last source byte.
    for (std::size_t p = 0; p < 4; ++p) {
      if (map_mask_ & (1u << p)) std::memmove(&planes_[p][destination], &planes_[p][source], count);
    }
    const auto last = static_cast<uint16_t>(source + count - 1);
    for (std::size_t p = 0; p < 4; ++p) latches_[p] = planes_[p][last];
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const uint8_t value = read(static_cast<uint16_t>(source + i));
    write(static_cast<uint16_t>(destination + i), value);
  }
}

uint8_t Ega::pixel(uint16_t start, int x, int y) const {
  const auto address = static_cast<uint16_t>(start + y * static_cast<int>(kBytesPerRow) + x / 8);
  const int bit = 7 - (x % 8);
  uint8_t colour = 0;
  for (std::size_t p = 0; p < 4; ++p) colour |= static_cast<uint8_t>(((planes_[p][address] >> bit) & 1) << p);
  return colour;
}

namespace {

// Each bit of a plane byte spread to the lowest bit of one of eight bytes, leftmost
// pixel first, so four table reads and shifts decode eight pixels.
struct PlaneSpread {
  std::array<uint64_t, 256> bytes{};
  PlaneSpread() {
    for (unsigned v = 0; v < 256; ++v) {
      uint64_t spread = 0;
      for (unsigned bit = 0; bit < 8; ++bit) {
        if (v & (0x80u >> bit)) spread |= uint64_t{1} << (8 * bit);
      }
      bytes[v] = spread;
    }
  }
};

const PlaneSpread kSpread;

}  // namespace

void Ega::decode(uint16_t start, std::array<uint8_t, kWidth * kHeight>& pixels) const {
  uint8_t* out = pixels.data();
  uint16_t address = start;
  for (int byte = 0; byte < kHeight * static_cast<int>(kBytesPerRow); ++byte, ++address, out += 8) {
    const uint64_t eight = kSpread.bytes[planes_[0][address]] | kSpread.bytes[planes_[1][address]] << 1 |
                           kSpread.bytes[planes_[2][address]] << 2 | kSpread.bytes[planes_[3][address]] << 3;
    std::memcpy(out, &eight, 8);  // little-endian: the lowest byte is the leftmost pixel
  }
}

std::span<const uint32_t> Ega::palette() const { return kEgaPalette; }

void Ega::shown_memory(std::vector<uint8_t>& bytes) const {
  constexpr std::size_t kPageBytes = kHeight * kBytesPerRow;
  bytes.resize(4 * kPageBytes);
  const std::size_t first = std::min(kPageBytes, kPlaneSize - start_);
  for (std::size_t p = 0; p < 4; ++p) {
    uint8_t* out = &bytes[p * kPageBytes];
    std::memcpy(out, &planes_[p][start_], first);
    std::memcpy(out + first, planes_[p].data(), kPageBytes - first);
  }
}

}  // namespace pc
