/*
 * Makes and recognises the temporary file names from the same constants, so the two functions stay
 * in step when one of these changes.
 */
#include "saves/temporary_names.h"

#include <algorithm>

namespace saves {

namespace {

constexpr std::string_view kStem = "GAME";
constexpr std::string_view kExtension = ".$$$";
constexpr std::string_view kDigits = "0123456789ABCDEF";
constexpr std::size_t kDigitCount = 4;

bool is_digit(char c) { return kDigits.find(c) != std::string_view::npos; }

}  // namespace

std::string temporary_name(uint16_t n) {
  std::string name(kStem);
  // Highest digit first, leading zeros kept: 0x1A2F gives GAME1A2F.$$$.
  for (std::size_t d = kDigitCount; d-- > 0;) name += kDigits[(n >> (4 * d)) & 0xF];
  return name += kExtension;
}

bool is_temporary_name(std::string_view name) {
  // The length, 4 + 4 + 4 = 12, rules out GAME.$$$, which would pass the next test without any
  // digits.
  if (name.size() != kStem.size() + kDigitCount + kExtension.size()) return false;
  if (!name.starts_with(kStem) || !name.ends_with(kExtension)) return false;
  const std::string_view digits = name.substr(kStem.size(), kDigitCount);
  return std::all_of(digits.begin(), digits.end(), is_digit);
}

}  // namespace saves
