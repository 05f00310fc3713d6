/*
 * Plays the transfer screens from scripts of clicks and checks who ends up in which squad, at what
 * price and on what contract. A test builds a SeasonRig from a script, puts the world into the
 * state it needs, calls one transfers function, and then reads the world's records, the random
 * state or the text on a page. Controls joins in while the script runs: its F3 key loads the
 * random state for the coming draw and its F2 key takes a picture, so it has to exist before the
 * call under test. The draws are used up in the order of the F3 keys, so a script and its list of
 * draws must be changed together.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "career/new_game.h"
#include "data/money.h"
#include "data/squad.h"
#include "season/club_office.h"
#include "season/result_card.h"
#include "season/scorers.h"
#include "shell/input.h"
#include "shell/random.h"
#include "squad/team_rating.h"
#include "support/season_rig.h"
#include "support/squad_builder.h"
#include "text/layout.h"
#include "transfers/buy_from_club.h"
#include "transfers/contract.h"
#include "transfers/market.h"
#include "transfers/pools.h"
#include "transfers/sell.h"
#include "display/ega/ega_pages.h"

namespace {

using data::World;
using season_test::SeasonRig;
using transfers::Pool;

constexpr data::ClubIndex kOtherClub{10};  // the first of the right-hand column of the club list

// A generator state whose next draw of random_below_4 is `draw`, taken without the
// timer (a non-zero product), so the clock of the test cannot change it.
uint16_t state_drawing(uint16_t draw) {
  // The state is copied before random_below_4 is called, because the draw moves it on. The product
  // test comes first, so a state with a zero byte, such as 0x0100, is turned down without drawing.
  return test::state_giving([draw](game::Game& g) {
    const uint16_t s = g.random_state;
    return (s & 0xFF) * (s >> 8) != 0 && shell::random_below_4(g) == draw;
  });
}

// The state after the draw that state_drawing(draw) gives.
uint16_t state_after(uint16_t draw) { return shell::next_random_state(state_drawing(draw), 0); }

// Zero and the negative value below can serve as marks because the click lists here number their
// text lines from 1.
constexpr int kNextDraw = 0;  // in a click list: F3, which sets up the next draw
constexpr int kSnapshot = -1;  // in a click list: F2, a picture of the drawing page
constexpr uint8_t kF2 = 0x3C;
constexpr uint8_t kF3 = 0x3D;

// Successive draws of the generator step their low two bits by one, so a test sets
// each draw it needs: every F3 of the script sets the state for the next one. Every
// F2 keeps a picture, for messages that the next click clears.
class Controls {
 public:
  // The key handler keeps this object's address and a reference to the game, so a Controls must
  // stay where it was built, and its rig must live on, for as long as keys are played.
  Controls(SeasonRig& s, std::vector<uint16_t> draws) : s_(s), draws_(std::move(draws)) {
    game::Game& g = s.g();
    test::on_key(g, [this, &g](uint8_t scan_code) {
      // Each F3 takes one draw from the list. Once the list is used up, F3 leaves the random state
      // as it is.
      if (scan_code == kF3 && next_ < draws_.size()) g.random_state = state_drawing(draws_[next_++]);
      if (scan_code == kF2) s_.snapshots().take();
    });
  }
  // Whether the last picture shows `text`.
  bool showed(const std::string& text) const {
    // Only the latest picture is searched, and with no picture taken the answer is false. A test
    // that expects text to be missing therefore needs a picture first, or it passes for nothing.
    const std::vector<host::Picture>& shots = s_.snapshots().pictures;
    return !shots.empty() && test::find_text(shots.back(), s_.g(), text).has_value();
  }

 private:
  SeasonRig& s_;
  std::vector<uint16_t> draws_;
  std::size_t next_ = 0;
};

std::string lines(const std::vector<int>& numbers) {
  std::string script;
  for (const int n : numbers) {
    if (n == kNextDraw) script += "key F3\n";
    else if (n == kSnapshot) script += "key F2\n";
    else script += "line " + std::to_string(n) + "\nwait 3\n";
  }
  return script + "wait 100000\n";
}

// Looks only at the slots within the squad's size. A reference left behind them is missed here,
// which is why the tests of departures also call squad_closed_up.
bool squad_holds(const data::ClubRecord& club, data::PlayerRef ref) {
  for (int s = 0; s < data::squad_size(club); ++s)
    if (club.player(s) == ref) return true;
  return false;
}

// No gap: every slot behind the squad's size is empty.
bool squad_closed_up(const data::ClubRecord& club) {
  for (int s = data::squad_size(club); s < data::kSquadSlots; ++s)
    if (club.player(s) != data::kNoPlayer) return false;
  return true;
}

// ---- pools ---------------------------------------------------------------------

struct CursorCase {
  // The cursor is an index within the pool, not a record number. The test sets it to the first
  // value, marks the listed records as contracted, and expects one step to end on the last value.
  Pool pool;
  uint8_t cursor;
  std::vector<int> contracted;  // indexes within the pool
  uint8_t expected_cursor;
};

// The foreign pool leaves the switch for the final return, so the function returns a value on
// every path without a default case that would hide a newly added pool from compiler warnings.
int first_record(Pool pool) {
  switch (pool) {
    case Pool::kOtherDivisions: return data::kFirstOtherDivisions;
    case Pool::kSchoolBoys: return data::kFirstSchoolBoy;
    case Pool::kForeign: break;
  }
  return data::kFirstForeign;
}

// Returns a reference to the world's own byte, so the same call both sets the starting cursor and
// reads the result.
uint8_t& cursor(World& w, Pool pool) {
  switch (pool) {
    case Pool::kOtherDivisions: return w.pool_cursor_other();
    case Pool::kSchoolBoys: return w.pool_cursor_school();
    case Pool::kForeign: break;
  }
  return w.pool_cursor_foreign();
}

TEST(PoolCursor, StepsToTheNextFreeRecordAndWrapsAfterTheLast) {
  const CursorCase cases[] = {
      {Pool::kOtherDivisions, 0xFF, {}, 0},       // a new game's cursor offers the first record
      {Pool::kOtherDivisions, 0xFF, {0, 1}, 2},   // contracted records are passed over
      {Pool::kOtherDivisions, 4, {}, 5},
      {Pool::kOtherDivisions, 39, {}, 0},         // after the fortieth record, the first again
      {Pool::kOtherDivisions, 38, {39, 0}, 1},
      {Pool::kForeign, 39, {}, 0},
      {Pool::kForeign, 10, {11, 12}, 13},
      {Pool::kSchoolBoys, 39, {}, 40},            // sixty school boys
      {Pool::kSchoolBoys, 59, {}, 0},
      {Pool::kSchoolBoys, 58, {59, 0, 1}, 2},
  };
  // Each case gets a new rig, so records contracted for one case cannot be passed over in the
  // next. With the cursor at 38 and records 39 and 0 taken, the step must go past 39, wrap, go
  // past 0 and stop at 1.
  for (const CursorCase& c : cases) {
    SeasonRig s("");
    for (const int i : c.contracted) s.w().record(data::RecordNumber(first_record(c.pool) + i)).set_contracted(true);
    cursor(s.w(), c.pool) = c.cursor;
    ASSERT_TRUE(transfers::advance_pool_cursor(s.g(), c.pool));
    EXPECT_EQ(cursor(s.w(), c.pool), c.expected_cursor) << int(c.cursor);
    // The cursor and the player on offer have to agree: the player is the pool's first record plus
    // the new cursor.
    EXPECT_EQ(s.g().focus.current_player, data::ref_of(data::RecordNumber(first_record(c.pool) + c.expected_cursor)));
  }
}

TEST(PoolCursor, TwoVisitsOfferTwoPlayersAndAFullPoolOffersNobody) {
  SeasonRig s("");
  transfers::advance_pool_cursor(s.g(), Pool::kForeign);
  const data::PlayerRef first = s.g().focus.current_player;
  transfers::advance_pool_cursor(s.g(), Pool::kForeign);
  EXPECT_NE(s.g().focus.current_player, first);

  for (int r = data::kFirstOtherDivisions; r <= data::kLastOtherDivisions; ++r) s.w().record(data::RecordNumber(r)).set_contracted(true);
  // An arbitrary player is put in focus so that the check below can tell "left alone" from "set to
  // something" when the whole pool is contracted.
  s.g().focus.current_player = data::PlayerRef(42);
  EXPECT_FALSE(transfers::advance_pool_cursor(s.g(), Pool::kOtherDivisions));
  EXPECT_EQ(s.g().focus.current_player, data::PlayerRef(42));
}

// ---- prices ---------------------------------------------------------------------

struct PriceCase {
  Pool pool;
  uint16_t contract_games;
  int premium;  // over the player's worth; -1: free whatever his worth
};

TEST(PoolPrice, OtherDivisionsAtWorthForeignAt600MoreSchoolBoysFree) {
  const PriceCase cases[] = {
      {Pool::kOtherDivisions, 100, 0},
      {Pool::kForeign, 100, 600},
      {Pool::kForeign, 20, 600},  // a contract near its end is worth 600: he costs 1200
      {Pool::kSchoolBoys, 100, -1},
  };
  for (const PriceCase& c : cases) {
    SeasonRig s(lines({17}));  // NO to the question
    const data::PlayerRecord p = s.w().record(data::RecordNumber(first_record(c.pool)));
    // Age, games and skills are fixed so that the worth does not depend on the new game's values,
    // and the money is set high enough for the offer to get as far as its question.
    p.age() = 25;
    p.career_games() = 100;
    p.contract_games() = c.contract_games;
    p.speed() = 60;
    p.tackling() = p.heading() = p.shooting() = p.control() = 40;
    s.w().money() = 60000;
    transfers::offer_pool_player(s.g(), c.pool);
    const uint16_t worth = data::worth_of(p);
    ASSERT_GT(worth, 0);
    EXPECT_EQ(s.g().focus.current_worth, c.premium < 0 ? 0 : worth + c.premium) << int(c.pool);
    if (c.contract_games <= 20) {
      // The check above would follow any change in worth_of. This one pins the sum itself: 600 for
      // the short contract and 600 on top for a foreign player.
      EXPECT_EQ(s.g().focus.current_worth, 1200);
    }
    EXPECT_EQ(s.g().focus.current_club, data::kNoClubPlace);
    EXPECT_EQ(s.w().money(), 60000);  // NO buys nothing
    EXPECT_FALSE(p.contracted());
  }
}

TEST(PoolPrice, APlayerDearerThanTheMoneyIsRefusedBeforeAnyQuestion) {
  SeasonRig s("wait 100000\n");  // no click is needed
  s.w().money() = 0;
  transfers::offer_pool_player(s.g(), Pool::kForeign);  // at least 600
  EXPECT_TRUE(s.rig().page_shows(display::ega::kCompositionPage, "YOU CANT AFFORD THIS PLAYER!"));
  EXPECT_FALSE(s.rig().page_shows(display::ega::kCompositionPage, "BUY?"));
}

// ---- the negotiation -------------------------------------------------------------

// A negotiation for the first school boy (contract 300 games at 5X), or from the office.
struct Talks {
  // With a purchase pending, the talks are about the player in focus, here the school boy. From
  // the office the script picks a squad player instead, and the focus set here is replaced.
  Talks(const std::string& script, bool purchase, std::vector<uint16_t> draws) : s(script), controls(s, std::move(draws)) {
    s.g().season.purchase_pending = purchase;
    s.g().focus.current_player = data::ref_of(data::RecordNumber(data::kFirstSchoolBoy));
    s.g().focus.current_club = data::kNoClubPlace;
    player().contract_games() = 300;
    player().contract_rate() = 5;
  }
  // Looks up the player in focus at the time of the call. After talks from the office that is the
  // squad player who was picked, so those tests hold on to his record themselves.
  data::PlayerRecord player() { return s.g().current_player(); }
  // Declared before the controls because members are built in this order, and the constructor of
  // Controls already uses the rig.
  SeasonRig s;
  Controls controls;
};

constexpr int N = kNextDraw;
// Six different lines refused (each draw set up first), with line 0 chosen twice.
const std::vector<int> kSixRefusalsAndARepeat{N, 8, 1, 8, 1, N, 9, 1, N, 10, 1, N, 11, 1, N, 12, 1, N, 13, 1};
const std::vector<uint16_t> kSixRefusals{0, 1, 2, 0, 1, 2};

// The list is taken by value, so extending a shared constant list leaves the original unchanged
// for other tests.
std::vector<int> then(std::vector<int> clicks, std::initializer_list<int> more) {
  clicks.insert(clicks.end(), more);
  return clicks;
}

TEST(Negotiation, ALineChosenAgainCostsNoAttemptAndTheSeventhIsRefusedWithoutADraw) {
  Talks t(lines(then(kSixRefusalsAndARepeat, {14, 1})), true, kSixRefusals);
  transfers::negotiate_contract(t.s.g());
  // Line 5 was drawn for (the repeat counted nothing), line 6 was not.
  EXPECT_EQ(t.s.g().random_state, state_after(2));
  EXPECT_TRUE(t.s.g().season.purchase_pending);  // no agreement
  EXPECT_EQ(t.player().contract_games(), 300);
  EXPECT_EQ(t.player().contract_rate(), 5);
}

TEST(Negotiation, TheMessagesOfARepeatARefusalAndTheEnd) {
  struct Case {
    std::vector<int> clicks;  // up to the message, of which a picture is taken
    std::vector<uint16_t> draws;
    std::string message;
    std::vector<int> after;  // the clicks that then end the talks
  };
  const std::vector<int> accept_line_6{1, N, 14, 1};
  const Case cases[] = {
      {{N, 8}, {0, 3}, "I DO NOT ACCEPT THIS RATE", accept_line_6},
      {{N, 8, 1, 8}, {2, 3}, "YOU CHOSE THAT RATE BEFORE", accept_line_6},
      {then(kSixRefusalsAndARepeat, {14}), kSixRefusals, "I DO NOT ACCEPT ANY RATE", {1}},
      {{N, 11}, {3}, "OK, I ACCEPT THIS RATE", {1}},
  };
  for (const Case& c : cases) {
    // The picture has to come between the message and the closing clicks, since the first of those
    // clears it.
    std::vector<int> clicks = then(c.clicks, {kSnapshot});
    clicks.insert(clicks.end(), c.after.begin(), c.after.end());
    Talks t(lines(clicks), true, c.draws);
    transfers::negotiate_contract(t.s.g());
    EXPECT_TRUE(t.controls.showed(c.message)) << c.message;
  }
}

TEST(Negotiation, AnAcceptedLineReplacesTheContract) {
  for (int line = 0; line < 7; ++line) {
    // Another line refused first, then this one accepted.
    const int refused = line == 0 ? 6 : 0;
    Talks t(lines({N, 8 + refused, 1, N, 8 + line, 1}), true, {1, 3});
    transfers::negotiate_contract(t.s.g());
    EXPECT_FALSE(t.s.g().season.purchase_pending);
    EXPECT_EQ(t.player().contract_games(), transfers::kContractTable[static_cast<std::size_t>(line)].games);
    EXPECT_EQ(t.player().contract_rate(), line + 1);
  }
}

TEST(Negotiation, DuringAPurchaseTheBottomLinesDoNothing) {
  // The clicks on lines 15-17 are passed over; line 9 is then accepted.
  Talks t(lines({15, 16, 17, N, 9, 1}), true, {3});
  transfers::negotiate_contract(t.s.g());
  EXPECT_EQ(t.player().contract_games(), 120);
  EXPECT_EQ(t.player().contract_rate(), 2);
  EXPECT_FALSE(t.s.g().season.purchase_pending);
}

TEST(Negotiation, FromTheOfficeEitherBottomLineLeavesWithTheContractUnchanged) {
  for (const int bottom : {16, 17}) {
    // The first player of the squad, his card, one refusal, then the bottom line.
    Talks t("line 3 20\nwait 3\n" + lines({1, N, 8, 1, bottom, N, 8, 1}), false, {0, 3});
    const data::ClubRecord squad = t.s.w().managed();
    // The record is a view into the world, not a copy: what is written through it is the contract
    // the talks start from, and later reads show what they made of it.
    const data::PlayerRecord own = t.s.w().player(squad.player(0));
    own.contract_games() = 77;
    own.contract_rate() = 3;
    transfers::negotiate_contract(t.s.g());
    EXPECT_EQ(t.s.g().focus.current_player, squad.player(0));
    EXPECT_EQ(t.s.g().focus.current_club, data::place_of(data::ClubIndex(0)));
    EXPECT_EQ(own.contract_games(), 77) << bottom;
    EXPECT_EQ(own.contract_rate(), 3);
    EXPECT_EQ(t.s.g().random_state, state_after(0));  // the refusal, and nothing after
  }
}

TEST(Negotiation, FromTheOfficeAnAcceptedLineIsWritten) {
  Talks t("line 3 20\nwait 3\n" + lines({1, N, 14, 1}), false, {3});
  const data::PlayerRecord own = t.s.w().player(t.s.w().managed().player(0));
  own.contract_games() = 12;
  transfers::negotiate_contract(t.s.g());
  EXPECT_EQ(own.contract_games(), 400);
  EXPECT_EQ(own.contract_rate(), 7);
}

// ---- buying ------------------------------------------------------------------------

TEST(Purchase, ASchoolBoyWithNoMoneyJoinsTheSquadForNothing) {
  SeasonRig s(lines({15, N, 8, 1}));  // YES, line 0, the click after the acceptance
  Controls controls(s, {3});
  s.w().money() = 0;
  const data::ClubRecord squad = s.w().managed();
  const int size = data::squad_size(squad);
  const data::PlayerRecord boy = s.w().record(data::RecordNumber(data::kFirstSchoolBoy));
  // He starts out injured so that the check for an available status shows that signing resets it.
  boy.status() = data::kInjured;
  transfers::offer_pool_player(s.g(), Pool::kSchoolBoys);
  // New players go into the first empty slot, so the old size is also the index at which he is
  // looked for below.
  ASSERT_EQ(data::squad_size(squad), size + 1);
  EXPECT_EQ(squad.player(size), data::ref_of(data::RecordNumber(data::kFirstSchoolBoy)));
  EXPECT_TRUE(boy.contracted());
  EXPECT_EQ(boy.status(), data::kAvailable);
  EXPECT_EQ(boy.contract_games(), 60);
  EXPECT_EQ(s.w().money(), 0);
  EXPECT_FALSE(s.g().season.purchase_pending);
}

TEST(Purchase, AFailedNegotiationBuysNobody) {
  std::vector<int> clicks{15};  // YES
  // YES opens the talks, and these clicks make them fail: six refusals, a repeat, a seventh line
  // refused outright, and the click that closes the last message.
  for (const int c : then(kSixRefusalsAndARepeat, {14, 1})) clicks.push_back(c);
  SeasonRig s(lines(clicks));
  Controls controls(s, kSixRefusals);
  const data::ClubRecord squad = s.w().managed();
  const int size = data::squad_size(squad);
  const uint16_t money = s.w().money();
  transfers::offer_pool_player(s.g(), Pool::kOtherDivisions);
  EXPECT_EQ(data::squad_size(squad), size);
  EXPECT_FALSE(s.w().record(data::RecordNumber(data::kFirstOtherDivisions)).contracted());
  EXPECT_EQ(s.w().money(), money);
  // Failed talks leave this flag set, as the negotiation tests show, so the purchase has to clear
  // it itself.
  EXPECT_FALSE(s.g().season.purchase_pending);
}

TEST(Purchase, APlayerBoughtFromAClubLeavesItsListClosedUp) {
  SeasonRig s("line 4 200\nwait 3\nkey F3\nline 3 20\nwait 3\n" + lines({15, N, 8, 1}));
  // The two draws answer different questions. The first, 1, makes the player available; the
  // second, 3, accepts the contract line.
  Controls controls(s, {1, 3});
  const data::ClubRecord seller = s.w().club(kOtherClub);
  const data::ClubRecord squad = s.w().managed();
  const int seller_size = data::squad_size(seller);
  const int size = data::squad_size(squad);
  // Both references are read before the purchase, because the seller's slots shift when a player
  // leaves. Taking the first player makes the second move up into slot 0.
  const data::PlayerRef ref = seller.player(0);
  const data::PlayerRef second = seller.player(1);
  s.w().player(ref).career_games() = 100;
  const uint16_t worth = data::worth_of(s.w().player(ref));
  ASSERT_GT(worth, 0);
  // Five more than the price, so that what is left over shows exactly what was paid.
  s.w().money() = static_cast<uint16_t>(worth + 5);
  transfers::buy_from_club(s.g());
  EXPECT_EQ(data::squad_size(seller), seller_size - 1);
  EXPECT_FALSE(squad_holds(seller, ref));
  EXPECT_EQ(seller.player(0), second);
  EXPECT_TRUE(squad_closed_up(seller));
  EXPECT_EQ(data::squad_size(squad), size + 1);
  EXPECT_EQ(squad.player(size), ref);
  EXPECT_EQ(s.w().money(), 5);
}

TEST(Purchase, AClubStrippedOfItsLastPlayerStillPlays) {
  // The purchase, then the click that ends the result card.
  SeasonRig s("line 4 200\nwait 3\nkey F3\nline 3 20\nwait 3\n" + lines({15, N, 8, 1, 1}));
  Controls controls(s, {1, 3});
  // A squad of one, so that this purchase empties the club.
  test::give_squad(s.g(), kOtherClub, data::kFirstOtherDivisions, {{data::kStriker}});
  s.w().money() = 60000;
  transfers::buy_from_club(s.g());
  const data::ClubRecord seller = s.w().club(kOtherClub);
  ASSERT_EQ(data::squad_size(seller), 0);
  EXPECT_TRUE(squad_closed_up(seller));
  EXPECT_EQ(squad::team_rating(s.g(), kOtherClub), 0);
  EXPECT_EQ(season::pick_scorer(s.g(), kOtherClub), data::kNoPlayer);
  // Goals of the empty club have no scorer on the result card.
  const season::FixturePair pair{kOtherClub, data::ClubIndex(0), 2, 0};
  // The score is two goals to none for the empty club, so the first two scorer lines are the ones
  // that would have named its players.
  season::show_result_card(s.g(), pair, {});
  EXPECT_EQ(s.g().season.scorer_lines[0], data::kNoPlayer);
  EXPECT_EQ(s.g().season.scorer_lines[1], data::kNoPlayer);
}

TEST(Purchase, AnEmptyClubHasNobodyToOffer) {
  SeasonRig s("line 4 200\nwait 100000\n");
  test::give_squad(s.g(), kOtherClub, data::kFirstOtherDivisions, {});
  transfers::buy_from_club(s.g());  // returns without waiting for a player
  EXPECT_FALSE(s.rig().page_shows(display::ega::kCompositionPage, "BUY?"));
}

TEST(Purchase, RefusalsOfTheFirstDivisionMarket) {
  struct Case {
    std::string script;
    uint16_t money;
    std::vector<uint16_t> draws;
    std::string message;
  };
  const std::string look = "line 4 200\nwait 3\nkey F3\nline 3 20\nwait 100000\n";
  // Draws of 0, 2 and 3 each make the player unavailable; the remaining draw, 1, is the one the
  // successful purchases use. The case without money has no draws, so its F3 changes nothing.
  const Case cases[] = {
      {"line 4 20\nwait 100000\n", 60000, {}, "YOU CANT BUY FROM YOUR OWN TEAM!"},
      {look, 0, {}, "YOU CANT AFFORD THIS PLAYER!"},
      {look, 60000, {0}, "PLAYER NOT AVAILABLE"},
      {look, 60000, {2}, "PLAYER NOT AVAILABLE"},
      {look, 60000, {3}, "PLAYER NOT AVAILABLE"},
  };
  for (const Case& c : cases) {
    SeasonRig s(c.script);
    Controls controls(s, c.draws);
    s.w().money() = c.money;
    s.w().player(s.w().club(kOtherClub).player(0)).career_games() = 100;  // worth something
    const std::vector<int> sizes{data::squad_size(s.w().managed()), data::squad_size(s.w().club(kOtherClub))};
    transfers::buy_from_club(s.g());
    EXPECT_TRUE(s.rig().page_shows(display::ega::kCompositionPage, c.message)) << c.message;
    EXPECT_FALSE(s.rig().page_shows(display::ega::kCompositionPage, "BUY?"));
    EXPECT_EQ(data::squad_size(s.w().managed()), sizes[0]);
    EXPECT_EQ(data::squad_size(s.w().club(kOtherClub)), sizes[1]);
    EXPECT_EQ(s.w().money(), c.money);
  }
}

TEST(Purchase, TwentyNinePlayersMayBuyOneMoreAndThirtyMayNot) {
  // One short of the limit of 30. The first market visit fills the last slot, index 29, with a
  // school boy, who costs nothing, so the money need not be set.
  std::vector<test::PlayerTemplate> templates(29, test::PlayerTemplate{data::kStriker});
  {
    SeasonRig s(lines({9, 15, N, 8, 1}));  // SCHOOL BOYS, YES, line 0, the click after
    Controls controls(s, {3});
    test::give_squad(s.g(), data::ClubIndex(0), 1, templates);
    transfers::transfer_market(s.g());
    EXPECT_EQ(data::squad_size(s.w().managed()), 30);
    EXPECT_EQ(s.w().managed().player(29), data::ref_of(data::RecordNumber(data::kFirstSchoolBoy)));
  }
  templates.push_back({data::kStriker});
  SeasonRig s(lines({kSnapshot, 3}));
  Controls controls(s, {});
  test::give_squad(s.g(), data::ClubIndex(0), 1, templates);
  transfers::transfer_market(s.g());
  EXPECT_TRUE(controls.showed("YOU CANT BUY ANY MORE PLAYERS!"));
  EXPECT_FALSE(controls.showed("SCHOOL BOYS"));
  EXPECT_FALSE(s.rig().page_shows(display::ega::kCompositionPage, "YOU CANT BUY ANY MORE PLAYERS!"));  // the click cleared it
  EXPECT_EQ(data::squad_size(s.w().managed()), 30);
}

// ---- selling -----------------------------------------------------------------------

TEST(Sale, TheBoardKeepsFifteenAndASaleEarnsTheWorth) {
  struct Case {
    int size;
    uint16_t money;
    bool sold;
    std::string message;
  };
  // Fifteen is the smallest squad the board allows, so 16 is the smallest from which a sale goes
  // through. Squads of 0 and 1 have messages of their own.
  const Case cases[] = {
      {0, 100, false, "YOU HAVE NO MORE PLAYERS LEFT TO SELL"},
      {1, 100, false, "YOU MUST KEEP SOME PLAYERS"},
      {15, 100, false, "BOARD SAYS"},
      {16, 100, true, ""},
      {30, 65000, true, ""},  // the money stops at 65535
  };
  for (const Case& c : cases) {
    SeasonRig s("line 3 20\nwait 3\n" + lines({15}));
    test::give_squad(s.g(), data::ClubIndex(0), 1, std::vector<test::PlayerTemplate>(static_cast<std::size_t>(c.size), {data::kStriker}));
    const data::ClubRecord squad = s.w().managed();
    const data::PlayerRef first = squad.player(0);
    s.w().player(first).career_games() = 100;
    // Marked as contracted first, so that the check for cleared flags after the sale proves that
    // he was released.
    s.w().player(first).set_contracted(true);
    const uint16_t worth = data::worth_of(s.w().player(first));
    s.w().money() = c.money;
    transfers::sell_player(s.g());
    if (!c.message.empty()) {
      EXPECT_TRUE(s.rig().page_shows(display::ega::kCompositionPage, c.message)) << c.size;
    }
    EXPECT_EQ(data::squad_size(squad), c.sold ? c.size - 1 : c.size) << c.size;
    if (!c.sold) continue;
    EXPECT_FALSE(squad_holds(squad, first));
    EXPECT_TRUE(squad_closed_up(squad));
    EXPECT_EQ(s.w().player(first).flags(), 0);
    // The sum is worked out in int and so cannot wrap at 16 bits before it is capped: 65000 plus a
    // worth of 600 would be 65600, and the money must read 65535.
    EXPECT_EQ(s.w().money(), std::min<unsigned>(c.money + worth, data::kMoneyMax));
  }
}

TEST(Sale, NoKeepsThePlayer) {
  SeasonRig s("line 3 20\nwait 3\n" + lines({16, 17}));
  const int size = data::squad_size(s.w().managed());
  const uint16_t money = s.w().money();
  transfers::sell_player(s.g());
  EXPECT_EQ(data::squad_size(s.w().managed()), size);
  EXPECT_EQ(s.w().money(), money);
}

TEST(ClubOffice, ItsLastThreeButtonsAreTheMarketAndItsScreenEndsAPendingPurchase) {
  // The handlers are tied to the buttons by position, so reordering the table would send a click
  // to the wrong screen.
  EXPECT_EQ(season::kClubOfficeScreen.handlers[3], transfers::transfer_market);
  EXPECT_EQ(season::kClubOfficeScreen.handlers[4], transfers::sell_player);
  EXPECT_EQ(season::kClubOfficeScreen.handlers[5], transfers::negotiate_contract);
  SeasonRig s("");
  // A flag left set would make the office's contract talks behave as a purchase, with the player
  // in focus and no way out by the bottom lines. Drawing the office screen must therefore clear
  // it.
  s.g().season.purchase_pending = true;
  season::kClubOfficeScreen.draw(s.g());
  EXPECT_FALSE(s.g().season.purchase_pending);
}

}  // namespace
