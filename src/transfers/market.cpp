#include "transfers/market.h"

#include <utility>

#include "data/squad.h"
#include "shell/ask.h"
#include "shell/screens.h"
#include "text/layout.h"
#include "text/script.h"
#include "transfers/buy_from_club.h"
#include "transfers/contract.h"
#include "transfers/pools.h"

namespace transfers {

namespace {

enum MenuEntry : int { kFirstDivisionTeams, kOtherDivisions, kSchoolBoys, kForeign };
constexpr shell::Answer kMarkets[] = {
    {"FIRST DIVISION TEAMS", 60}, {"OTHER DIVISIONS", 78}, {"SCHOOL BOYS", 96}, {"FOREIGN INTERNATIONALS", 114}};

// A player belongs to one squad at most: whichever first-division club lists him loses him.
void leave_every_club(game::Game& g, data::PlayerRef ref) {
  for (const data::ClubIndex club : data::first_division()) data::squad_remove(g.world.club(club), ref);
}

void complete_purchase(game::Game& g) {
  const data::PlayerRef ref = g.focus.current_player;
  const uint16_t worth = g.focus.current_worth;
  // The worth was compared with the money before the offer; nothing can pass below 0.
  g.world.money() = static_cast<uint16_t>(g.world.money() >= worth ? g.world.money() - worth : 0);
  leave_every_club(g, ref);
  data::squad_append(g.world.managed(), ref);
  const data::PlayerRecord p = g.world.player(ref);
  p.set_contracted(true);
  p.status() = data::kAvailable;
}

}  // namespace

bool confirm_yes_no(game::Game& g, text::Script question) {
  text::draw_layout(g, question.bytes());
  const shell::Answer answers[] = {{"YES", 150, 68}, {"NO", 168, 69}};
  return shell::ask(g, answers) == 0;
}

void purchase(game::Game& g, text::Script question) {
  if (!confirm_yes_no(g, std::move(question))) {
    shell::clear_text_area(g);
    return;
  }
  g.season.purchase_pending = true;
  negotiate_contract(g);
  // Still pending: the player accepted no rate, and nothing changes hands.
  if (!g.season.purchase_pending) complete_purchase(g);
  g.season.purchase_pending = false;
}

shell::ScreenResult transfer_market(game::Game& g) {
  shell::clear_text_area(g);
  if (data::squad_size(g.world.managed()) >= data::kSquadSlots) {
    text::print_centred(g, 69, "YOU CANT BUY ANY MORE PLAYERS!");
    shell::wait_for_any_line(g);
    shell::clear_text_area(g);
    return shell::kStay;
  }
  // There is no way out but an entry.
  switch (shell::ask(g, kMarkets)) {
    case kFirstDivisionTeams: buy_from_club(g); break;
    case kOtherDivisions: offer_pool_player(g, Pool::kOtherDivisions); break;
    case kSchoolBoys: offer_pool_player(g, Pool::kSchoolBoys); break;
    case kForeign: offer_pool_player(g, Pool::kForeign); break;
    default: break;
  }
  return shell::kStay;
}

}  // namespace transfers
