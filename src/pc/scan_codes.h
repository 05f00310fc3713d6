#pragma once
// Set-1 make codes of the PC keyboard's keys, by what is printed on them. The
// release code adds 80h; the separate cursor block sends its keypad codes behind E0h.

#include <array>
#include <cstdint>

namespace pc::scan {

// A to Z: the codes follow the rows of the keyboard, not the alphabet.
inline constexpr std::array<uint8_t, 26> kLetters = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                                     0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                                     0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// 0 to 9: 1-9 along the top row, then 0 after them.
inline constexpr std::array<uint8_t, 10> kDigits = {0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};

inline constexpr uint8_t kEsc = 0x01;
inline constexpr uint8_t kBackspace = 0x0E;
inline constexpr uint8_t kEnter = 0x1C;
inline constexpr uint8_t kSpace = 0x39;
inline constexpr uint8_t kF1 = 0x3B;  // F1-F10 are consecutive
inline constexpr uint8_t kUp = 0x48;
inline constexpr uint8_t kLeft = 0x4B;
inline constexpr uint8_t kRight = 0x4D;
inline constexpr uint8_t kDown = 0x50;
inline constexpr uint8_t kKeypadMinus = 0x4A;
inline constexpr uint8_t kKeypadPlus = 0x4E;

}  // namespace pc::scan
