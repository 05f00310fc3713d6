#pragma once
// The layout-script interpreter and the text cursor.

#include <cstdint>
#include <span>
#include <string_view>

#include "game/game.h"

namespace text {

// The 53 characters that have glyphs, in glyph order.
inline constexpr std::string_view kCharacterMap = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !\"#'()*+,-./:;?=";

void draw_layout(game::Game& g, std::span<const uint8_t> script);
// x in half-columns (4 pixels; odd values fall to the column on the left), y a pixel row.
void set_text_position(game::Game& g, int x, int y);
// Draws the character's glyph at the cursor and advances one column.
void draw_char(game::Game& g, uint8_t character);
// The glyph of a character; characters without one draw as a blank cell.
const uint8_t* find_glyph(game::Game& g, uint8_t character);
// Draws a text centred on a pixel row, as every one-line message of the game is.
void print_centred(game::Game& g, int row, std::string_view text);
// Draws the player-database characters from `offset` up to a zero byte.
void print_db_string(game::Game& g, uint16_t offset);

}  // namespace text
