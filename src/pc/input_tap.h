#pragma once
// Everything a host hands the virtual PC, told as it is handed over and in that order:
// the clock moving on, keys, the mouse. The game depends on nothing else from outside,
// so what a tap hears is enough to play a session again exactly.

#include <cstdint>

namespace pc {

class InputTap {
 public:
  virtual ~InputTap() = default;
  // The machine's clock moved on to `elapsed_us` (only when it moved forward).
  virtual void clock_moved(uint64_t elapsed_us) = 0;
  virtual void key(uint8_t code, bool extended, bool down) = 0;
  // As the host gave it, before the driver keeps it inside its ranges.
  virtual void mouse_moved(int x, int y) = 0;
  virtual void mouse_button(int index, bool down) = 0;
};

}  // namespace pc
