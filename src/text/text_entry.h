#pragma once
// Typed names and numbers: raw scan codes through the entry alphabet, echoed in
// place at the text cursor on the composition page, shown directly.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "pc/scan_codes.h"

namespace text {

inline constexpr std::string_view kEntryAlphabet = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// The keys of the alphabet's characters, in the same order.
inline constexpr std::array<uint8_t, 37> kEntryScanCodes = [] {
  std::array<uint8_t, 37> codes{pc::scan::kSpace};
  for (std::size_t i = 0; i < 26; ++i) codes[1 + i] = pc::scan::kLetters[i];
  for (std::size_t i = 0; i < 10; ++i) codes[27 + i] = pc::scan::kDigits[i];
  return codes;
}();
static_assert(kEntryScanCodes.size() == kEntryAlphabet.size());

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
