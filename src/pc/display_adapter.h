#pragma once
// What a host reads off the display adapter, whichever adapter the machine has: the
// picture on the screen as colour indices, the colours they stand for, and the
// memory it is made from (to tell cheaply whether, and in which rows, it changed).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace pc {

class DisplayAdapter {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
  using Picture = std::array<uint8_t, kWidth * kHeight>;

  virtual ~DisplayAdapter() = default;
  // The colour index of every pixel on the screen now.
  void shown_picture(Picture& pixels) const { shown_rows(pixels, 0, kHeight); }
  // The same for screen rows [first, end) alone; the other rows of `pixels` stay as
  // they are.
  virtual void shown_rows(Picture& pixels, int first, int end) const = 0;
  // 0xRRGGBB for each colour index.
  virtual std::span<const uint32_t> palette() const = 0;
  // The bytes of display memory that the shown picture is made from.
  virtual void shown_memory(std::vector<uint8_t>& bytes) const = 0;
  // The screen row that byte `index` of shown_memory helps to show, or kEveryRow for a
  // byte that all of them depend on (or that none shows).
  static constexpr int kEveryRow = -1;
  virtual int shown_row_of(std::size_t index) const = 0;
};

}  // namespace pc
