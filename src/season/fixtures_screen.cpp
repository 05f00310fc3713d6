/*
 * Defines the fixtures screen and the cup venues screen that opens on top of it. Each has a
 * drawing function and a row of small handlers, most of which start a list or table and then stay
 * on the screen. The cup venues handler runs its screen inside its own call and returns once that
 * screen is left.
 */
#include "season/fixtures_screen.h"

#include "season/fixture_lists.h"
#include "season/record.h"
#include "season/table_screen.h"

namespace season {

namespace {

using shell::ScreenResult;

void draw_fixtures(game::Game& g) {
  shell::draw_header_strip(g, 6);
  shell::clear_text_area(g);
}

void draw_cup_venues(game::Game& g) {
  shell::draw_header_strip(g, 7);
  shell::clear_text_area(g);
}

// The cup venues screen has drawn header strip 7, so leaving it passes draw_fixtures to bring
// strip 6 back.
ScreenResult back_to_fixtures(game::Game&) { return shell::leave_with(draw_fixtures); }

ScreenResult full_table(game::Game& g) {
  show_league_table(g, Table::Full);
  return shell::kStay;
}
ScreenResult home_table(game::Game& g) {
  show_league_table(g, Table::Home);
  return shell::kStay;
}
ScreenResult away_table(game::Game& g) {
  show_league_table(g, Table::Away);
  return shell::kStay;
}
ScreenResult cup_venues(game::Game& g) {
  shell::run_screen(g, kCupVenuesScreen);
  return shell::kStay;
}

ScreenResult fa_cup_games(game::Game& g) { return show_cup_games(g, Cup::FaCup); }
ScreenResult league_cup_games(game::Game& g) { return show_cup_games(g, Cup::LeagueCup); }
ScreenResult european_cup_games(game::Game& g) { return show_cup_games(g, Cup::EuropeanCup); }
ScreenResult efa_cup_games(game::Game& g) { return show_cup_games(g, Cup::EfaCup); }
ScreenResult uefa_cup_games(game::Game& g) { return show_cup_games(g, Cup::UefaCup); }

// A handler's place decides which header zone calls it, so the order here must follow the zones in
// kHeaderZones.
constexpr shell::Handler kFixturesHandlers[] = {back_to_hub, show_forthcoming_games, full_table,
                                                home_table,  away_table,             cup_venues};
constexpr shell::Handler kCupVenuesHandlers[] = {back_to_fixtures,   fa_cup_games,  league_cup_games,
                                                 european_cup_games, efa_cup_games, uefa_cup_games};

}  // namespace

const shell::ScreenDescriptor kFixturesScreen{draw_fixtures, shell::kHeaderZones, kFixturesHandlers};
const shell::ScreenDescriptor kCupVenuesScreen{draw_cup_venues, shell::kHeaderZones, kCupVenuesHandlers};

}  // namespace season
