#pragma once
// CGA display memory in the 320x200 four-colour mode, and its colour select register.
// 16 KiB at segment B800h in two banks of interleaved rows: even rows from offset 0,
// odd rows from 2000h, 80 bytes a row, each bank 8000 bytes shown and 192 not.
// 2 bits a pixel, 4 pixels a byte, the leftmost pixel in the two top bits. Every
// offset wraps inside the 16 KiB (the adapter decodes only 14 address lines), so no
// write can land outside the memory.

#include <array>
#include <cstddef>
#include <cstdint>

#include "pc/display_adapter.h"

namespace pc {

class Cga : public DisplayAdapter {
 public:
  static constexpr std::size_t kMemorySize = 0x4000;
  static constexpr std::size_t kBytesPerRow = 80;
  static constexpr uint16_t kOddBank = 0x2000;
  static constexpr std::size_t kBankShown = 8000;  // 100 rows; the bank's last 192 bytes are not shown
  static constexpr uint8_t kGraphicsMode = 0x04;   // BIOS video mode 4: 320x200, 4 colours

  Cga() { set_color_select(0); }

  // The offset of the first byte of row y (0-199).
  static constexpr uint16_t row_offset(int y) {
    return static_cast<uint16_t>((y & 1) * kOddBank + (y >> 1) * static_cast<int>(kBytesPerRow));
  }

  // A CPU read or write at B800:offset.
  uint8_t read(uint16_t offset) const { return memory_[wrap(offset)]; }
  void write(uint16_t offset, uint8_t value) { memory_[wrap(offset)] = value; }
  // A run of consecutive bytes from main memory to the screen, and back (string moves).
  void write_run(uint16_t offset, const uint8_t* source, std::size_t count);
  void read_run(uint16_t offset, uint8_t* destination, std::size_t count) const;

  // 3D9h colour select: bits 0-3 background colour, bit 4 intensity, bit 5 palette.
  void set_color_select(uint8_t value);
  uint8_t color_select() const { return color_select_; }
  uint8_t palette_number() const { return (color_select_ >> 5) & 1; }

  // What the BIOS does to the adapter when it sets mode 4: clears the memory and
  // programs colour select 30h, palette 1 with intensity on a black background
  // (the BIOS default; the game chooses palette 0 itself later in start-up).
  void reset_for_graphics_mode();
  // Interrupt 10h function 0Bh with BH = 1: BL bit 0 selects palette 0 or 1; the
  // intensity and background stay.
  void bios_select_palette(uint8_t value);

  // The colour index (0-3) of pixel (x, y).
  uint8_t pixel(int x, int y) const;

  void shown_rows(Picture& pixels, int first, int end) const override;
  // The four colours of the current palette, colour 0 the background.
  std::span<const uint32_t> palette() const override { return colours_; }
  // All 16 KiB and then the colour select register, so a palette change is a change.
  void shown_memory(std::vector<uint8_t>& bytes) const override;
  int shown_row_of(std::size_t index) const override;

 private:
  static constexpr std::size_t wrap(std::size_t offset) { return offset & (kMemorySize - 1); }

  std::array<uint8_t, kMemorySize> memory_{};
  uint8_t color_select_ = 0;
  std::array<uint32_t, 4> colours_{};
};

}  // namespace pc
