/*
 * Builds the table through which layout scripts reach routines in the shell, text and roster
 * layers; connect() then stores it in a game.
 */
#include "program/links.h"

#include "roster/pickers.h"
#include "roster/player_card.h"
#include "shell/screens.h"
#include "text/format.h"
#include "text/script.h"

namespace program {

namespace {

// The routine's enum value is its index in the table, so script_routines needs a slot for each
// value passed here. Putting the same routine twice keeps the later hook.
void put(game::Links& links, text::Routine routine, game::Hook f) {
  links.script_routines[static_cast<std::size_t>(routine)] = f;
}

}  // namespace

game::Links game_links() {
  // Routines not put below keep whatever a default-constructed Links holds for them.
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
  return links;
}

}  // namespace program
