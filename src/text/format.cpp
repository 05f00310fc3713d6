/*
 * Turns numbers and coded values into characters and draws them one by one at the shared text
 * cursor, so successive calls continue on the same line. Numbers take their fill width from the
 * game's text state, and coded values are looked up in lists of zero-terminated strings.
 */
#include "text/format.h"

#include "data/value_lists.h"
#include "text/layout.h"

namespace text {

namespace {

constexpr std::string_view kDigitCharacters = "0123456789ABCDEF";

}  // namespace

// Digits come out lowest first and are inserted at the front; the do loop makes 0 print as one
// digit. 305 at width 4 gives "305" and one space, while a number longer than the width is kept
// whole.
std::string format_decimal(uint16_t value, uint16_t width) {
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigitCharacters[value % kNumberBase]);
    value = static_cast<uint16_t>(value / kNumberBase);
  } while (value != 0);
  if (digits.size() < width) digits.append(width - digits.size(), ' ');
  return digits;
}

void print_text(game::Game& g, std::string_view characters) {
  for (const char c : characters) draw_char(g, static_cast<uint8_t>(c));
}

void print_number(game::Game& g, uint16_t value) { print_text(g, format_decimal(value, g.text.number_width)); }

void print_money(game::Game& g, uint16_t value) {
  print_number(g, value);
  // The zeros follow any fill spaces, so 25 reads as 25000 only when the number width is no more
  // than two.
  if (value != 0) print_text(g, "000");
}

// Each step drops one string and its zero byte. The last item needs no closing zero, since a
// failed search makes substr take all that remains.
std::string_view nth_string(std::string_view list, int n) {
  for (; n > 0; --n) {
    const auto end = list.find('\0');
    if (end == std::string_view::npos) return {};
    list.remove_prefix(end + 1);
  }
  return list.substr(0, list.find('\0'));
}

void print_in_flag(game::Game& g, uint8_t mask) {
  print_text(g, (g.world.competition_flags() & mask) ? "IN" : "NOT IN");
}

void print_name(game::Game& g, std::string_view name) { print_text(g, name.substr(0, name.find('\0'))); }

void print_club_name(game::Game& g) {
  // Departure: the record was run as a script (its name, then the zero byte after it),
  // so a name's bytes could call routines; its characters are drawn instead.
  print_name(g, g.current_club().name_text());
}

void print_formation_name(game::Game& g) {
  print_text(g, nth_string(data::kFormationNames, g.current_club().formation()));
}

}  // namespace text
