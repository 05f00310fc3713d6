#include "pc/ega.h"

#include <algorithm>
#include <bit>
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

void Ega::write_byte(uint16_t address, uint8_t value) {
  for (std::size_t p = 0; p < 4; ++p) {
    if (!(map_mask_ & (1u << p))) continue;
    planes_[p][address] = write_mode_ == 1 ? latches_[p] : combine(value, latches_[p]);
  }
}

void Ega::write_run_bytes(uint16_t address, const uint8_t* source, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) write_byte(static_cast<uint16_t>(address + i), source[i]);
}

void Ega::move_run_bytes(uint16_t source, uint16_t destination, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const uint8_t value = read(static_cast<uint16_t>(source + i));
    write_byte(static_cast<uint16_t>(destination + i), value);
  }
}

// Write modes 2 and 3 are taken as mode 0 (write_byte), so the fast paths below
// treat every mode but 1 alike.

void Ega::write(uint16_t address, uint8_t value) {
  if (map_mask_ == 0x0F && write_mode_ != 1 && function_ == Function::Replace) {
    for (auto& plane : planes_) plane[address] = value;
    return;
  }
  write_byte(address, value);
}

void Ega::write_run(uint16_t address, const uint8_t* source, std::size_t count) {
  if (count == 0) return;
  if (write_mode_ == 1 || function_ != Function::Replace || count > kPlaneSize) {
    write_run_bytes(address, source, count);
    return;
  }
  // Replacing stores never look at the latches: each enabled plane becomes a copy of
  // the source, in two pieces where the run wraps at 64 KiB.
  const std::size_t first = std::min(count, kPlaneSize - address);
  for (std::size_t p = 0; p < 4; ++p) {
    if (!(map_mask_ & (1u << p))) continue;
    std::memcpy(&planes_[p][address], source, first);
    std::memcpy(planes_[p].data(), source + first, count - first);
  }
}

void Ega::move_run(uint16_t source, uint16_t destination, std::size_t count) {
  if (write_mode_ != 1) {
    move_run_bytes(source, destination, count);
    return;
  }
  if (count == 0) return;
  // In write mode 1 each write stores what the read before it latched, so every
  // enabled plane is copied onto itself byte after byte, each plane on its own, and
  // the latches end holding the last source byte as it was read.
  const auto last = static_cast<uint16_t>(source + count - 1);
  const std::size_t ahead = static_cast<uint16_t>(destination - source);
  const bool unwrapped = source + count <= kPlaneSize && destination + count <= kPlaneSize;
  if (unwrapped && (ahead == 0 || ahead >= count)) {
    // No byte is read after the run has written it: a move of the planes as they were.
    for (std::size_t p = 0; p < 4; ++p) latches_[p] = planes_[p][last];
    for (std::size_t p = 0; p < 4; ++p) {
      if (map_mask_ & (1u << p)) std::memmove(&planes_[p][destination], &planes_[p][source], count);
    }
    return;
  }
  // Wrapping at 64 KiB, or a destination a little ahead of the source (the copy then
  // repeats what it has just written): byte after byte.
  for (std::size_t p = 0; p < 4; ++p) {
    uint8_t* plane = planes_[p].data();
    if (!(map_mask_ & (1u << p))) {
      latches_[p] = plane[last];
      continue;
    }
    uint8_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      value = plane[static_cast<uint16_t>(source + i)];
      plane[static_cast<uint16_t>(destination + i)] = value;
    }
    latches_[p] = value;
  }
}

void Ega::store_masked(uint16_t first, std::size_t stride, std::size_t width, std::span<const MaskedRow> rows) {
  width = std::min<std::size_t>(width, 4);
  const uint32_t in_row = width == 4 ? ~0u : (1u << (8 * width)) - 1;
  std::size_t address = first;
  for (const MaskedRow& row : rows) {
    const uint32_t keep = row.keep | ~in_row;
    if (std::endian::native == std::endian::little && address + 4 <= kPlaneSize) {
      // The row's four bytes as one word, those past `width` stored as they were.
      const auto store = [&](std::size_t p) {
        uint8_t* at = &planes_[p][address];
        uint32_t bytes;
        std::memcpy(&bytes, at, 4);
        bytes = (bytes & keep) | (row.colours[p] & in_row);
        std::memcpy(at, &bytes, 4);
      };
      store(0);
      store(1);
      store(2);
      store(3);
    } else {
      for (std::size_t p = 0; p < 4; ++p) {
        for (std::size_t i = 0; i < width; ++i) {
          uint8_t& byte = planes_[p][(address + i) % kPlaneSize];
          byte = static_cast<uint8_t>((byte & (keep >> (8 * i))) | (row.colours[p] >> (8 * i)));
        }
      }
    }
    address = (address + stride) % kPlaneSize;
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
  decode_rows(start, pixels, 0, kHeight);
}

void Ega::shown_rows(Picture& pixels, int first, int end) const { decode_rows(start_, pixels, first, end); }

void Ega::decode_rows(uint16_t start, std::array<uint8_t, kWidth * kHeight>& pixels, int first, int end) const {
  constexpr int kRowBytes = static_cast<int>(kBytesPerRow);
  uint8_t* out = pixels.data() + static_cast<std::ptrdiff_t>(first) * kWidth;
  auto address = static_cast<uint16_t>(start + first * kRowBytes);
  for (int byte = first * kRowBytes; byte < end * kRowBytes; ++byte, ++address, out += 8) {
    const uint64_t eight = kSpread.bytes[planes_[0][address]] | kSpread.bytes[planes_[1][address]] << 1 |
                           kSpread.bytes[planes_[2][address]] << 2 | kSpread.bytes[planes_[3][address]] << 3;
    std::memcpy(out, &eight, 8);  // little-endian: the lowest byte is the leftmost pixel
  }
}

std::span<const uint32_t> Ega::palette() const { return kEgaPalette; }

int Ega::shown_row_of(std::size_t index) const {
  constexpr std::size_t kPageBytes = kHeight * kBytesPerRow;
  if (index >= 4 * kPageBytes) return kEveryRow;
  return static_cast<int>(index % kPageBytes / kBytesPerRow);
}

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
