#pragma once
// Numbers and coded values as text at the cursor.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/game.h"

namespace text {

inline constexpr uint16_t kNumberBase = 10;

// Decimal digits of the unsigned value, left-aligned and space-filled to `width` (0 = no fill).
std::string format_decimal(uint16_t value, uint16_t width);
void print_number(game::Game& g, uint16_t value);
// Thousands of pounds: the number, then "000" unless it is 0.
void print_money(game::Game& g, uint16_t value);
// Item n of a list of zero-terminated strings laid end to end (empty past the end).
std::string_view nth_string(std::string_view list, int n);
void print_in_flag(game::Game& g, uint8_t mask);
void print_club_name(game::Game& g);
void print_formation_name(game::Game& g);
// Draws literal characters at the cursor.
void print_text(game::Game& g, std::string_view characters);
// A name from a record, up to its first zero byte: always as characters, whatever its
// bytes, so that no name read from a file is run as a layout script.
void print_name(game::Game& g, std::string_view name);

}  // namespace text
