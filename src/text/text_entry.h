#pragma once
// Typed names and numbers: raw scan codes through the entry alphabet, echoed in
// place at the text cursor on the composition page, shown directly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"

namespace text {

inline constexpr std::string_view kEntryAlphabet = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr uint8_t kEntryScanCodes[] = {
    0x39, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
    0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};
static_assert(sizeof(kEntryScanCodes) == kEntryAlphabet.size());

// Control codes of read_key_char.
inline constexpr char kNoKey = 0x00;
inline constexpr char kBackspace = 0x08;
inline constexpr char kEnter = 0x0D;
inline constexpr char kEsc = 0x1B;

// Waits for the next byte from the keyboard: a character of the alphabet or a control code.
char read_key_char(game::Game& g);
// Up to n characters; Enter (after at least one) or an (n+1)th character accepts.
// The result is the typed text filled up with spaces to n; Esc gives nullopt.
std::optional<std::string> enter_text(game::Game& g, int n);
// Up to n digits; Enter (after at least one) or an (n+1)th digit accepts. No way out.
uint16_t enter_number(game::Game& g, int n);

}  // namespace text
