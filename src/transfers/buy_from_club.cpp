#include "transfers/buy_from_club.h"

#include "roster/pickers.h"
#include "roster/player_card.h"
#include "shell/random.h"
#include "shell/screens.h"
#include "text/layout.h"
#include "text/script.h"
#include "transfers/market.h"

namespace transfers {

namespace {

constexpr uint16_t kAvailableDraw = 1;  // one look in four finds the player for sale

}  // namespace

void buy_from_club(game::Game& g) {
  shell::clear_text_area(g);
  const data::ClubIndex club = roster::choose_team(g);
  shell::clear_text_area(g);
  if (club == g.world.managed_club()) {
    text::print_centred(g, 60, "YOU CANT BUY FROM YOUR OWN TEAM!");
    return;
  }
  // A club whose every player has been bought has no list to choose from: back to the office.
  if (!roster::choose_player(g)) return;
  roster::show_player_card(g);
  if (g.focus.current_worth > g.world.money()) {
    text::print_centred(g, 168, "YOU CANT AFFORD THIS PLAYER!");
    return;
  }
  if (shell::random_below_4(g) != kAvailableDraw) {
    text::print_centred(g, 168, "PLAYER NOT AVAILABLE");
    return;
  }
  purchase(g, text::Script().at(24, 159).text("PLAYER AVAILABLE,").at(58, 159).text("BUY?"));
}

}  // namespace transfers
