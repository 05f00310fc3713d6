#include "program/links.h"

#include "career/new_game.h"
#include "roster/editing.h"
#include "roster/pickers.h"
#include "roster/player_card.h"
#include "saves/saved_game.h"
#include "season/hub.h"
#include "season/league_table.h"
#include "shell/screens.h"
#include "text/format.h"
#include "text/script.h"

namespace program {

namespace {

void put(game::Links& links, text::Routine routine, game::Hook f) {
  links.script_routines[static_cast<std::size_t>(routine)] = f;
}

void open_season_hub(game::Game& g) { shell::run_screen(g, season::kSeasonHub); }

void build_league_fixtures(game::Game& g) {
  g.league_fixtures = season::built_in_fixtures();
  season::build_return_sets(g.league_fixtures);
}

}  // namespace

game::Links game_links() {
  game::Links links;
  using text::Routine;
  put(links, Routine::ClearTextArea, shell::clear_text_area);
  put(links, Routine::PrintClubName, text::print_club_name);
  put(links, Routine::PrintFormationName, text::print_formation_name);
  // The pickers wait for a click before the script goes on; the script has no use for the choice.
  put(links, Routine::ChooseTeam, [](game::Game& g) { roster::choose_team(g); });
  put(links, Routine::ChoosePlayer, [](game::Game& g) { roster::choose_player(g); });
  put(links, Routine::PrintPlayerName, roster::print_player_name);
  put(links, Routine::PrintStatusText, roster::print_status_text);
  put(links, Routine::PrintHeightText, roster::print_height_text);
  put(links, Routine::PrintSideText, roster::print_side_text);
  put(links, Routine::PrintPositionText, roster::print_position_text);
  put(links, Routine::PrintPlayerWages, roster::print_player_wages);
  links.change_menu = roster::change_menu;
  links.load_game = saves::load_game;
  links.save_game = saves::save_game;
  links.new_game = career::new_game;
  links.season_hub = open_season_hub;
  links.build_league_fixtures = build_league_fixtures;
  return links;
}

}  // namespace program
