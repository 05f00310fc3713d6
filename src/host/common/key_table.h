#pragma once
// Physical keys to the PC keyboard's set-1 scan codes. A key is named by its USB HID
// usage ID (keyboard page), which is exactly what SDL's scancodes are, so the table
// needs no SDL and does not depend on the keyboard layout.

#include <cstdint>
#include <optional>

namespace host {

struct PcKey {
  uint8_t code;   // make code, 01h-7Fh; the release code adds 80h
  bool extended;  // the key sends E0h first (the separate cursor block, right Ctrl and Alt, ...)
  friend bool operator==(const PcKey&, const PcKey&) = default;
};

// Highest usage ID in the table (right GUI).
inline constexpr int kLastUsage = 0xE7;

// The PC key of a USB usage ID; nullopt for keys the PC keyboard lacks and for the
// two whose codes are not one make code (Print Screen and Pause).
std::optional<PcKey> pc_key(int usb_usage);

}  // namespace host
