#pragma once
// The mouse driver's services, in 320x200 game pixels. The host reports the
// physical mouse; game code sees only what the driver functions return.

#include <cstdint>
#include <optional>

#include "pc/input_tap.h"

namespace pc {

struct MouseState {
  uint16_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  uint16_t x = 0;
  uint16_t y = 0;
};

struct MousePoint {
  int x;
  int y;
};

class MouseDriver {
 public:
  explicit MouseDriver(bool installed) : installed_(installed) {}

  // Function 0: reset and detect. All ones when a driver and a mouse are there.
  uint16_t reset();
  // Function 3: position and buttons.
  MouseState read() const { return state_; }
  // Function 4: set the position (kept inside the ranges).
  void set_position(int x, int y);
  // Functions 7 and 8: horizontal and vertical range.
  void set_horizontal_range(int min, int max);
  void set_vertical_range(int min, int max);

  // Host side.
  bool installed() const { return installed_; }
  void host_move(int x, int y);
  void host_button(int index, bool down);
  // The position the game set since the host last looked, so it can move its cursor.
  std::optional<MousePoint> take_warp();
  // Hears every move and button the host makes from now on.
  void set_tap(InputTap* tap) { tap_ = tap; }

 private:
  void clamp();

  InputTap* tap_ = nullptr;
  bool installed_;
  MouseState state_{};
  int min_x_ = 0, max_x_ = 319, min_y_ = 0, max_y_ = 199;
  std::optional<MousePoint> warp_;
};

}  // namespace pc
