/*
 * Defines the club office as a screen: a function that draws it, the header's click zones and a
 * handler for each button. The other pages are reached through these handlers.
 */
#include "season/club_office.h"

#include "season/finances.h"
#include "season/loan.h"
#include "season/record.h"
#include "transfers/contract.h"
#include "transfers/market.h"
#include "transfers/sell.h"

namespace season {

namespace {

using shell::ScreenResult;

void draw_club_office(game::Game& g) {
  shell::draw_header_strip(g, 5);
  shell::clear_text_area(g);
  // Each drawing of the page drops a purchase still pending.
  g.season.purchase_pending = false;
}

// Handlers are matched to the header zones by position, so their order must follow the zones.
constexpr shell::Handler kClubOfficeHandlers[] = {back_to_hub,
                                                  finances_screen,
                                                  loan_screen,
                                                  transfers::transfer_market,
                                                  transfers::sell_player,
                                                  transfers::negotiate_contract};

}  // namespace

const shell::ScreenDescriptor kClubOfficeScreen{draw_club_office, shell::kHeaderZones, kClubOfficeHandlers};

}  // namespace season
