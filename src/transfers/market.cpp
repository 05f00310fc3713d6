#include <utility>

#include "data/squad.h"
#include "text/layout.h"
#include "shell/screens.h"
#include "transfers/transfers.h"

namespace transfers {

namespace {

constexpr int kFirstMenuLine = 5;  // "FIRST DIVISION TEAMS" on row 60, the last entry six lines below
enum MenuEntry : int { kFirstDivisionTeams = 0, kOtherDivisions = 2, kSchoolBoys = 4, kForeign = 6 };
constexpr int kYesLine = 15;  // "YES" on row 150, "NO" two lines below
enum Answer : int { kYes = 0, kNo = 2 };

// The lines between the entries mean nothing; there is no way out but an entry.
int choose_market(game::Game& g) {
  text::draw_layout(g, text::Script()
                           .centred(60, "FIRST DIVISION TEAMS")
                           .centred(78, "OTHER DIVISIONS")
                           .centred(96, "SCHOOL BOYS")
                           .centred(114, "FOREIGN INTERNATIONALS")
                           .bytes());
  for (;;) {
    const int entry = shell::wait_for_line(g, kFirstMenuLine, 7).index;
    if (entry % 2 == 0) return entry;
  }
}

// A player belongs to one squad at most: whichever first-division club lists him loses him.
void leave_every_club(game::Game& g, uint16_t ref) {
  for (int club = 0; club < data::kFirstDivision; ++club) data::squad_remove(g.world.club(club), ref);
}

void complete_purchase(game::Game& g) {
  const uint16_t ref = g.focus.current_player;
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
  text::draw_layout(g, question.at(68, 150).text("YES").at(69, 168).text("NO").bytes());
  for (;;) {
    const int answer = shell::wait_for_line(g, kYesLine, 3).index;
    if (answer == kYes) return true;
    if (answer == kNo) return false;
  }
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
  switch (choose_market(g)) {
    case kFirstDivisionTeams: buy_from_club(g); break;
    case kOtherDivisions: offer_pool_player(g, Pool::kOtherDivisions); break;
    case kSchoolBoys: offer_pool_player(g, Pool::kSchoolBoys); break;
    case kForeign: offer_pool_player(g, Pool::kForeign); break;
    default: break;
  }
  return shell::kStay;
}

}  // namespace transfers
