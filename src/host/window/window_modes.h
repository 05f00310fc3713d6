#pragma once
// Which BIOS video modes the window is open for: the graphics mode of any adapter
// (0Dh on the EGA, 04h on the CGA) opens it, the text mode closes it (the program is
// leaving, and the text screen is the terminal's). No SDL here, so it is unit-tested.

#include <cstdint>

#include "pc/adapter_description.h"

namespace host::window {

inline constexpr uint8_t kTextMode = 0x03;

enum class WindowChange { Open, Close, Keep };

constexpr WindowChange window_change_for(uint8_t mode) {
  for (const pc::AdapterDescription& a : pc::kAdapters) {
    if (mode == a.graphics_mode) return WindowChange::Open;
  }
  if (mode == kTextMode) return WindowChange::Close;
  return WindowChange::Keep;
}

}  // namespace host::window
