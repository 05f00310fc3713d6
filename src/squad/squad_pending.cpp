// Placeholders while the squad screens are being written; this file goes when they land.
#include "data/player_card.h"
#include "squad/formation_screen.h"
#include "squad/squad_screen.h"

namespace data {
// These bodies leave the game untouched: nothing is drawn and the text cursor stays where it was.
void show_player_card(game::Game&) {}
void print_player_name(game::Game&) {}
void print_status_text(game::Game&) {}
void print_height_text(game::Game&) {}
void print_side_text(game::Game&) {}
void print_position_text(game::Game&) {}
void print_player_wages(game::Game&) {}
}  // namespace data

namespace squad {
namespace {
void draw_nothing(game::Game&) {}
}  // namespace
// The descriptor is given a real function that draws nothing, so calling it is harmless; the two
// remaining initialisers are empty.
const shell::ScreenDescriptor kFormationScreen{draw_nothing, {}, {}};
const shell::ScreenDescriptor kSquadScreen{draw_nothing, {}, {}};
// Each of these returns kStay at once, without waiting for a click or changing the squad.
shell::ScreenResult choose_formation(game::Game&) { return shell::kStay; }
shell::ScreenResult pick_players(game::Game&) { return shell::kStay; }
shell::ScreenResult change_position(game::Game&) { return shell::kStay; }
shell::ScreenResult reserve_game(game::Game&) { return shell::kStay; }
shell::ScreenResult injury_list(game::Game&) { return shell::kStay; }
shell::ScreenResult view_player(game::Game&) { return shell::kStay; }
}  // namespace squad
