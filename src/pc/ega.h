#pragma once
// EGA display memory and the handful of registers the game programs.
// Four 64 KiB planes share one address space; every address wraps at 64 KiB,
// so no write can land outside the planes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "pc/display_adapter.h"

namespace pc {

class Ega : public DisplayAdapter {
 public:
  static constexpr std::size_t kPlaneSize = 0x10000;
  static constexpr std::size_t kBytesPerRow = 40;
  static constexpr uint8_t kGraphicsMode = 0x0D;  // BIOS video mode 0Dh: 320x200, 16 colours

  enum class Function : uint8_t { Replace = 0, And = 1, Or = 2, Xor = 3 };

  // Sequencer 3C4h/3C5h, index 2: map mask, one enable bit per plane.
  void set_map_mask(uint8_t mask) { map_mask_ = mask & 0x0F; }
  // Graphics controller 3CEh/3CFh, index 5: bits 0-1 select the write mode (0 or 1).
  void set_write_mode(uint8_t mode) { write_mode_ = mode & 0x03; }
  // Graphics controller index 3: bits 3-4 select the logical function (00h, 08h, 10h, 18h).
  void set_data_rotate(uint8_t value) { function_ = static_cast<Function>((value >> 3) & 0x03); }
  // Graphics controller index 4: the plane a CPU read returns.
  void set_read_map(uint8_t plane) { read_map_ = plane & 0x03; }
  // CRT controller 3D4h/3D5h, index 0Ch/0Dh: display start address high and low.
  void set_start_high(uint8_t value) { start_ = static_cast<uint16_t>((start_ & 0x00FF) | (value << 8)); }
  void set_start_low(uint8_t value) { start_ = static_cast<uint16_t>((start_ & 0xFF00) | value); }

  uint8_t map_mask() const { return map_mask_; }
  uint8_t write_mode() const { return write_mode_; }
  Function function() const { return function_; }
  uint8_t read_map() const { return read_map_; }
  uint16_t start_address() const { return start_; }
  // The four latches, as the last read loaded them.
  const std::array<uint8_t, 4>& latches() const { return latches_; }

  // A CPU read: loads all four latches and returns the byte of the read-map plane.
  uint8_t read(uint16_t address);
  // A CPU write through the current write mode, function and map mask.
  void write(uint16_t address, uint8_t value);
  // A run of CPU writes of consecutive source bytes (a string move from main memory).
  void write_run(uint16_t address, const uint8_t* source, std::size_t count);
  // A run of read-then-write pairs from one address range to another (a string move
  // inside display memory); in write mode 1 this copies all enabled planes at once.
  void move_run(uint16_t source, uint16_t destination, std::size_t count);

  // A row of up to four bytes of every plane, for store_masked: byte i of the row is
  // bits 8i to 8i+7 of each word.
  struct MaskedRow {
    uint32_t keep;
    std::array<uint32_t, 4> colours;
  };
  // Stores past the registers, for drawing code that works out itself what a sequence
  // of reads and writes through them would leave. Each of `rows`, `stride` bytes after
  // the one before it from `first` (wrapping at 64 KiB), is `width` bytes (at most
  // four; more are left alone), each of which becomes (byte & keep) | colour in plane p.
  // The registers and the latches stay as they are, so such code must still leave the
  // latches as that sequence's last read would.
  void store_masked(uint16_t first, std::size_t stride, std::size_t width, std::span<const MaskedRow> rows);

  // The colour index (0-15) of every pixel of the 200 rows that start at `start`.
  void decode(uint16_t start, std::array<uint8_t, kWidth * kHeight>& pixels) const;
  uint8_t pixel(uint16_t start, int x, int y) const;

  const uint8_t* plane(int index) const { return planes_[static_cast<std::size_t>(index)].data(); }

  // The page at the CRTC start address, in the BIOS default palette.
  void shown_rows(Picture& pixels, int first, int end) const override;
  std::span<const uint32_t> palette() const override;
  // The 8000 bytes of each plane from the start address (wrapping at 64 KiB, as the
  // display's address counter does).
  void shown_memory(std::vector<uint8_t>& bytes) const override;
  int shown_row_of(std::size_t index) const override;

 private:
  // Tests (tests/unit/pc) compare the faster paths above with these.
  friend class EgaByteByByte;

  uint8_t combine(uint8_t value, uint8_t latch) const;
  // The CPU's accesses one byte at a time, each through every register as the
  // hardware takes it: what the faster paths must leave exactly, and what they fall
  // back on where they do not apply.
  void decode_rows(uint16_t start, std::array<uint8_t, kWidth * kHeight>& pixels, int first, int end) const;
  void write_byte(uint16_t address, uint8_t value);
  void write_run_bytes(uint16_t address, const uint8_t* source, std::size_t count);
  void move_run_bytes(uint16_t source, uint16_t destination, std::size_t count);

  std::array<std::array<uint8_t, kPlaneSize>, 4> planes_{};
  std::array<uint8_t, 4> latches_{};
  uint8_t map_mask_ = 0x0F;
  uint8_t write_mode_ = 0;
  Function function_ = Function::Replace;
  uint8_t read_map_ = 0;
  uint16_t start_ = 0;
};

}  // namespace pc
