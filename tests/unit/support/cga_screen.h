#pragma once
// The CGA screen as the tests work it out for themselves: where each row lies, the
// 2-bit pixels of screen bytes and sprite rows, a sprite frame drawn pixel by pixel,
// and screens of bytes that differ from each other.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/game.h"

namespace test::cga {

inline constexpr std::size_t kMemorySize = 0x4000;
inline constexpr int kRowBytes = 80;
inline constexpr int kRows = 200;
inline constexpr std::size_t kFrameSize = 128;  // 16 rows x 4 mask bytes, then 16 x 4 colour bytes
inline constexpr std::size_t kSetSize = 57 * kFrameSize;

// Row y's first byte: even rows from 0, odd rows from 2000h, 80 bytes a row.
constexpr std::size_t row_start(int y) { return static_cast<std::size_t>((y % 2) * 0x2000 + kRowBytes * (y / 2)); }

// Whether a display-memory offset is one of the 192 bytes after a bank that are not shown.
constexpr bool hidden(std::size_t offset) { return offset % 0x2000 >= 8000; }

// Pixel p of a run of bytes, four pixels a byte, the leftmost in the top two bits.
inline uint8_t pixel_of_bytes(const uint8_t* bytes, int p) {
  return static_cast<uint8_t>((bytes[p / 4] >> (6 - 2 * (p % 4))) & 3);
}
inline void set_pixel_of_bytes(uint8_t* bytes, int p, uint8_t colour) {
  const int shift = 6 - 2 * (p % 4);
  uint8_t& b = bytes[p / 4];
  b = static_cast<uint8_t>((b & ~(3 << shift)) | ((colour & 3) << shift));
}

inline uint8_t pixel(const std::vector<uint8_t>& memory, int x, int y) { return pixel_of_bytes(&memory[row_start(y)], x); }
inline void set_pixel(std::vector<uint8_t>& memory, int x, int y, uint8_t colour) {
  set_pixel_of_bytes(&memory[row_start(y)], x, colour);
}

// A byte of a mixed pattern: neighbours, rows and banks all differ.
constexpr uint8_t mixed(uint32_t seed, std::size_t i) {
  const uint32_t v = (static_cast<uint32_t>(i) + 1) * 2654435761u ^ seed * 40503u;
  return static_cast<uint8_t>(v >> 11 ^ v >> 24);
}

inline std::vector<uint8_t> mixed_bytes(uint32_t seed, std::size_t count) {
  std::vector<uint8_t> bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = mixed(seed, i);
  return bytes;
}

// Puts a whole 16 KiB image into display memory.
inline void put_screen(game::Game& g, const std::vector<uint8_t>& memory) {
  g.pc.cga().write_run(0, memory.data(), memory.size());
}

// Frame f of set 0 of the sprite buffer filled with mixed mask and colour bytes.
inline void put_frame(game::Game& g, int frame, uint32_t seed) {
  uint8_t* f = &g.display.sprites[static_cast<std::size_t>(frame) * kFrameSize];
  for (std::size_t i = 0; i < kFrameSize; ++i) f[i] = mixed(seed, i);
}

// `memory` with a frame of set 0 drawn pixel by pixel at (x, y): each pixel
// (screen AND mask) OR colour, within the four bytes from byte column x / 4 (the
// frame's rightmost x mod 4 pixels do not fit), on the screen's 320 x 200 only.
inline std::vector<uint8_t> with_frame(std::vector<uint8_t> memory, const uint8_t* frame, int x, int y) {
  const int right = 4 * (x / 4) + 16;
  for (int r = 0; r < 16 && y + r < kRows; ++r) {
    for (int p = 0; p < 16; ++p) {
      const int px = x + p;
      if (px >= right || px >= 4 * kRowBytes) continue;
      const uint8_t mask = pixel_of_bytes(frame + 4 * r, p);
      const uint8_t colour = pixel_of_bytes(frame + 64 + 4 * r, p);
      set_pixel(memory, px, y + r, static_cast<uint8_t>((pixel(memory, px, y + r) & mask) | colour));
    }
  }
  return memory;
}

// Two images of display memory alike, or where they first differ (row and byte column).
inline ::testing::AssertionResult same_memory(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
  if (got.size() != want.size()) {
    return ::testing::AssertionFailure() << got.size() << " bytes, not " << want.size();
  }
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (got[i] == want[i]) continue;
    auto failure = ::testing::AssertionFailure() << "offset " << i;
    if (hidden(i)) failure << " (not shown)";
    else failure << " (row " << 2 * (i % 0x2000 / kRowBytes) + i / 0x2000 << ", byte " << i % 0x2000 % kRowBytes << ")";
    return failure << " holds " << int{got[i]} << ", not " << int{want[i]};
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test::cga
