/*
 * Draws the squad page and leads from a choice of team to a choice of player and on to that
 * player's card. The order matters: the club name line and the player choice both depend on the
 * team chosen before them.
 */
#include "squad/squad_screen.h"

#include "roster/pickers.h"
#include "roster/player_card.h"
#include "text/layout.h"
#include "text/script.h"

namespace squad {

namespace {

constexpr int kSquadStrip = 4;

}  // namespace

void draw_squad_screen(game::Game& g) {
  shell::draw_header_strip(g, kSquadStrip);
  shell::clear_text_area(g);
}

shell::ScreenResult view_player(game::Game& g) {
  shell::clear_text_area(g);
  text::print_centred(g, 33, "CHOOSE TEAM");
  roster::choose_team(g);
  shell::clear_text_area(g);
  text::draw_layout(g, text::Script().at(2, 24).text("CHOSEN TEAM:").call(text::Routine::PrintClubName).bytes());
  if (!roster::choose_player(g)) {
    // A club whose squad has been bought up has nobody to show.
    shell::clear_text_area(g);
    return shell::kStay;
  }
  roster::show_player_card(g);
  return shell::kStay;
}

}  // namespace squad
