#pragma once
// The player card: every field of current_player and two of current_club.

#include "game/game.h"

namespace roster {

// Clears the text area and prints the card; rows 159-177 are left to the caller.
void show_player_card(game::Game& g);

// The field printers the card's script calls.
void print_player_name(game::Game& g);
void print_status_text(game::Game& g);
void print_height_text(game::Game& g);
void print_side_text(game::Game& g);
void print_position_text(game::Game& g);
void print_player_wages(game::Game& g);

}  // namespace roster
