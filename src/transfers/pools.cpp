#include "transfers/pools.h"

#include "roster/pickers.h"
#include "roster/player_card.h"
#include "shell/screens.h"
#include "text/layout.h"
#include "text/script.h"
#include "transfers/market.h"

namespace transfers {

namespace {

constexpr uint16_t kForeignPremium = 600;

struct PoolRange {
  int first_record;
  int size;
};

PoolRange range_of(Pool pool) {
  switch (pool) {
    case Pool::kOtherDivisions: return {data::kFirstOtherDivisions, data::kLastOtherDivisions - data::kFirstOtherDivisions + 1};
    case Pool::kSchoolBoys: return {data::kFirstSchoolBoy, data::kLastSchoolBoy - data::kFirstSchoolBoy + 1};
    case Pool::kForeign: break;
  }
  return {data::kFirstForeign, data::kLastForeign - data::kFirstForeign + 1};
}

uint8_t& cursor_of(game::Game& g, Pool pool) {
  switch (pool) {
    case Pool::kOtherDivisions: return g.world.pool_cursor_other();
    case Pool::kSchoolBoys: return g.world.pool_cursor_school();
    case Pool::kForeign: break;
  }
  return g.world.pool_cursor_foreign();
}

void set_price(game::Game& g, Pool pool) {
  switch (pool) {
    case Pool::kSchoolBoys: g.focus.current_worth = 0; return;  // free, whatever his worth would be
    case Pool::kOtherDivisions: roster::compute_worth(g); return;
    case Pool::kForeign: break;
  }
  roster::compute_worth(g);
  g.focus.current_worth = static_cast<uint16_t>(g.focus.current_worth + kForeignPremium);
}

}  // namespace

bool advance_pool_cursor(game::Game& g, Pool pool) {
  const PoolRange range = range_of(pool);
  uint8_t& cursor = cursor_of(g, pool);
  // One round of the pool at most: only a damaged saved game has no free record.
  for (int step = 0; step < range.size; ++step) {
    ++cursor;  // 0xFF, a new game's cursor, steps to the first record
    if (cursor >= range.size) cursor = 0;
    const data::RecordNumber record(range.first_record + cursor);
    if (!g.world.record(record).contracted()) {
      g.focus.current_player = data::ref_of(record);
      return true;
    }
  }
  return false;
}

void offer_pool_player(game::Game& g, Pool pool) {
  // Departure: a pool with nobody free (never in a sound game) offers nobody.
  if (!advance_pool_cursor(g, pool)) return;
  set_price(g, pool);
  offer_player(g);
}

void offer_player(game::Game& g) {
  g.focus.current_club = data::kNoClubPlace;
  roster::show_player_card(g);
  if (g.focus.current_worth > g.world.money()) {
    text::print_centred(g, 168, "YOU CANT AFFORD THIS PLAYER!");
    return;
  }
  purchase(g, text::Script().at(58, 159).text("BUY?"));
}

}  // namespace transfers
