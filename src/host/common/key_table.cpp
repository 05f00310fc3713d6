#include "host/common/key_table.h"

#include <array>

#include "pc/scan_codes.h"

namespace host {

namespace {

struct Entry {
  uint8_t usage;  // USB HID usage ID
  uint8_t code;   // set-1 make code
  bool extended;
};

// clang-format off
constexpr Entry kEntries[] = {
    {0x28, 0x1C, false},  // Enter
    {0x29, 0x01, false},  // Esc
    {0x2A, 0x0E, false},  // Backspace
    {0x2B, 0x0F, false},  // Tab
    {0x2C, 0x39, false},  // Space
    // The main row's minus and equals (plus) are the keypad's: the game has no other use
    // for them, and a laptop has no keypad to change the kick length with.
    {0x2D, 0x4A, false},  // - _
    {0x2E, 0x4E, false},  // = +
    {0x2F, 0x1A, false},  // [
    {0x30, 0x1B, false},  // ]
    {0x31, 0x2B, false},  // backslash
    {0x32, 0x2B, false},  // the key beside Enter on international keyboards: the same position
    {0x33, 0x27, false},  // ;
    {0x34, 0x28, false},  // '
    {0x35, 0x29, false},  // `
    {0x36, 0x33, false},  // ,
    {0x37, 0x34, false},  // .
    {0x38, 0x35, false},  // /
    {0x39, 0x3A, false},  // Caps Lock
    // F1-F10 are consecutive; F11 and F12 came later and sit elsewhere.
    {0x3A, 0x3B, false}, {0x3B, 0x3C, false}, {0x3C, 0x3D, false}, {0x3D, 0x3E, false},
    {0x3E, 0x3F, false}, {0x3F, 0x40, false}, {0x40, 0x41, false}, {0x41, 0x42, false},
    {0x42, 0x43, false}, {0x43, 0x44, false}, {0x44, 0x57, false}, {0x45, 0x58, false},
    {0x47, 0x46, false},  // Scroll Lock
    // The separate cursor block repeats keypad codes behind the E0h prefix.
    {0x49, 0x52, true},  // Insert
    {0x4A, 0x47, true},  // Home
    {0x4B, 0x49, true},  // Page Up
    {0x4C, 0x53, true},  // Delete
    {0x4D, 0x4F, true},  // End
    {0x4E, 0x51, true},  // Page Down
    {0x4F, 0x4D, true},  // Right
    {0x50, 0x4B, true},  // Left
    {0x51, 0x50, true},  // Down
    {0x52, 0x48, true},  // Up
    {0x53, 0x45, false},  // Num Lock
    {0x54, 0x35, true},   // keypad /
    {0x55, 0x37, false},  // keypad *
    {0x56, 0x4A, false},  // keypad -
    {0x57, 0x4E, false},  // keypad +
    {0x58, 0x1C, true},   // keypad Enter
    {0x59, 0x4F, false}, {0x5A, 0x50, false}, {0x5B, 0x51, false},  // keypad 1 2 3
    {0x5C, 0x4B, false}, {0x5D, 0x4C, false}, {0x5E, 0x4D, false},  // keypad 4 5 6
    {0x5F, 0x47, false}, {0x60, 0x48, false}, {0x61, 0x49, false},  // keypad 7 8 9
    {0x62, 0x52, false},  // keypad 0
    {0x63, 0x53, false},  // keypad .
    {0x64, 0x56, false},  // the extra key beside left Shift on international keyboards
    {0x65, 0x5D, true},   // Menu
    {0xE0, 0x1D, false},  // left Ctrl
    {0xE1, 0x2A, false},  // left Shift
    {0xE2, 0x38, false},  // left Alt
    {0xE3, 0x5B, true},   // left GUI
    {0xE4, 0x1D, true},   // right Ctrl
    {0xE5, 0x36, false},  // right Shift: a key of its own, no prefix
    {0xE6, 0x38, true},   // right Alt
    {0xE7, 0x5C, true},   // right GUI
};
// clang-format on

// Usages 04h-1Dh are A-Z; 1Eh-27h the digits 1-9 and 0 of the top row.
constexpr uint8_t kUsageA = 0x04;
constexpr uint8_t kUsage1 = 0x1E;

// Indexed by usage ID; code 0 marks a key with no PC code.
constexpr std::array<PcKey, kLastUsage + 1> make_index() {
  std::array<PcKey, kLastUsage + 1> index{};
  for (std::size_t i = 0; i < pc::scan::kLetters.size(); ++i) index[kUsageA + i] = PcKey{pc::scan::kLetters[i], false};
  for (std::size_t i = 0; i < 10; ++i) index[kUsage1 + i] = PcKey{pc::scan::kDigits[(i + 1) % 10], false};
  for (const Entry& e : kEntries) index[e.usage] = PcKey{e.code, e.extended};
  return index;
}

constexpr auto kIndex = make_index();

}  // namespace

std::optional<PcKey> pc_key(int usb_usage) {
  if (usb_usage < 0 || usb_usage > kLastUsage) return std::nullopt;
  const PcKey key = kIndex[static_cast<std::size_t>(usb_usage)];
  if (key.code == 0) return std::nullopt;
  return key;
}

}  // namespace host
