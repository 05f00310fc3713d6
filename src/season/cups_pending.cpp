// Placeholders while the cups, fixtures and finances are being written; this file goes when they land.
#include "season/cups.h"
#include "season/finances.h"
#include "season/fixtures_screen.h"

namespace season {

void play_cup_game(game::Game&, Cup) {}
void play_charity_shield(game::Game&) {}
void choose_charity_opponent(game::Game&) {}
void book_game_finances(game::Game&) {}
shell::ScreenResult finances_screen(game::Game&) { return shell::kStay; }
shell::ScreenResult loan_screen(game::Game&) { return shell::kStay; }
namespace {
void draw_nothing(game::Game&) {}
}  // namespace
const shell::ScreenDescriptor kFixturesScreen{draw_nothing, {}, {}};
const shell::ScreenDescriptor kCupVenuesScreen{draw_nothing, {}, {}};
const shell::ScreenDescriptor kClubOfficeScreen{draw_nothing, {}, {}};

}  // namespace season
