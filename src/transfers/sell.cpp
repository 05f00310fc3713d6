/*
 * Sells one player of the managed club: the squad's size is checked first, then the manager picks
 * a player, sees his card and answers YES or NO. The sale takes both the player and the price from
 * the game's focus, so it has to come after the picker and the card.
 */
#include "transfers/sell.h"

#include "data/money.h"
#include "data/squad.h"
#include "roster/pickers.h"
#include "roster/player_card.h"
#include "shell/screens.h"
#include "text/layout.h"
#include "text/script.h"
#include "transfers/market.h"

namespace transfers {

namespace {

// A squad of 16 can still sell and drops to 15; the next attempt is then refused.
constexpr int kSmallestSellingSquad = 16;  // the board keeps at least fifteen

void sell(game::Game& g) {
  const data::PlayerRecord p = g.current_player();
  data::add_money(g.world, g.focus.current_worth);
  p.flags() = 0;  // no longer contracted: a pool record can be offered again
  data::squad_remove(g.world.managed(), g.focus.current_player);
}

}  // namespace

shell::ScreenResult sell_player(game::Game& g) {
  shell::clear_text_area(g);
  const int size = data::squad_size(g.world.managed());
  if (size == 0) {
    text::print_centred(g, 60, "YOU HAVE NO MORE PLAYERS LEFT TO SELL");
    return shell::kStay;
  }
  if (size < kSmallestSellingSquad) {
    text::print_centred(g, 51, "BOARD SAYS");
    text::print_centred(g, 69, "YOU MUST KEEP SOME PLAYERS");
    return shell::kStay;
  }
  g.focus.current_club = data::place_of(g.world.managed_club());
  if (!roster::choose_player(g)) return shell::kStay;
  roster::show_player_card(g);
  if (confirm_yes_no(g, text::Script().at(56, 159).text("SELL?"))) sell(g);
  shell::clear_text_area(g);
  return shell::kStay;
}

}  // namespace transfers
