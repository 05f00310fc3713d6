// The season end: honours, prize money, qualification, relegation, promotion and ageing.

#include <gtest/gtest.h>

#include "career/new_game.h"
#include "season/record.h"
#include "season/season_end.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/startup.h"
#include "support/test_rig.h"
#include "display/ega/ega_pages.h"

namespace {

using data::World;

// Runs the season end on a newly set up game in which club 0 is managed. Each test first chooses
// the final positions with finish() and sets the cup flags or money it needs; the script then
// clicks through the screens that follow.
class SeasonEnd : public ::testing::Test {
 protected:
  SeasonEnd() : rig_("wait 3\nline 1\nwait 3\nline 1\nwait 3\nline 1\nwait 100000\n") {
    game::Game& g = rig_.game();
    test::take_over_input(g);
    // Gives all 635 records one age, so that a test about ageing only has to change the players it
    // looks at.
    for (int r = 1; r <= 635; ++r) g.world.record(data::RecordNumber(r)).age() = 25;
    g.world.managed_club() = data::ClubIndex(0);
    career::setup_new_game(g);
    // The managed club is held both as an index and as a place; both have to name club 0.
    g.world.managed_club_record() = data::place_of(data::ClubIndex(0));
  }
  World& w() { return rig_.game().world; }
  // League positions: the managed club (0) at `managed`, the others filling the rest in club order.
  void finish(int managed) {
    int next = 1;
    for (int c = 1; c < 20; ++c) {
      // Leaves the managed club's position free. For 10, clubs 1-9 take positions 1-9, clubs 10-19
      // take 11-20 and club 0 gets 10. The argument must be 1-20 for the positions to be a full
      // set without duplicates.
      if (next == managed) ++next;
      w().club(data::ClubIndex(c)).league_position() = static_cast<uint16_t>(next++);
    }
    w().club(data::ClubIndex(0)).league_position() = static_cast<uint16_t>(managed);
  }
  test::TestRig rig_;
};

TEST_F(SeasonEnd, ChampionsAndCupWinnersArePaidAndQualify) {
  finish(1);
  w().competition_flags() = data::kFaCupFlag;  // won the FA cup, out of the league cup
  w().money() = 100;
  w().record(data::RecordNumber(30)).age() = 32;
  w().record(data::RecordNumber(31)).age() = 40;
  w().record(data::RecordNumber(32)).season_games() = 12;
  season::end_season(rig_.game());
  // The starting 100 plus prizes of 500 and 1000 for the title and the FA cup.
  EXPECT_EQ(w().money(), 100 + 500 + 1000);
  // An exact comparison, so a flag too many fails as well. The league cup flag was clear before
  // and is set again for the new season, and the UEFA cup is not among the places a champion gets.
  EXPECT_EQ(w().competition_flags(), data::kLeagueCupFlag | data::kFaCupFlag | data::kEuropeanCupFlag |
                                         data::kEfaCupFlag | data::kCharityShieldFlag);
  EXPECT_EQ(w().cups_won(1), 1);  // the FA cup
  EXPECT_EQ(w().cups_won(0), 0);
  EXPECT_EQ(w().league_wins(), 1);
  EXPECT_EQ(w().charity_opponent(), data::ClubIndex(1));  // the runner-up, since the champions are the managed club
  EXPECT_EQ(w().year(), 1990);
  EXPECT_EQ(w().years_in_charge(), 1);
  EXPECT_EQ(w().game_number(), 0);
  // The age goes up by one, and both this player and the one who was 40 end with a speed of 5.
  EXPECT_EQ(w().record(data::RecordNumber(30)).age(), 33);
  EXPECT_EQ(w().record(data::RecordNumber(30)).speed(), 5);
  EXPECT_EQ(w().record(data::RecordNumber(31)).speed(), 5);
  EXPECT_EQ(w().record(data::RecordNumber(32)).season_games(), 0);
  EXPECT_EQ(w().record(data::RecordNumber(32)).fitness(), 80);
  for (int c = 0; c < 20; ++c) EXPECT_EQ(w().club(data::ClubIndex(c)).league_position(), c + 1);
  EXPECT_TRUE(rig_.page_shows(display::ega::kCompositionPage, "MANAGERS RECORD"));
  EXPECT_TRUE(rig_.page_shows(display::ega::kCompositionPage, "YEAR: 1990"));
}

TEST_F(SeasonEnd, TheBottomThreeTakeLowerDivisionNamesAndTheirOwnWaitInTheList) {
  finish(10);
  w().competition_flags() = 0;  // out of both cups
  // Copied beforehand, because the season end gives this club another name. With the managed club
  // tenth, club 17 holds position 18.
  const std::string relegated = w().club(data::ClubIndex(17)).name_text();  // 18th
  season::end_season(rig_.game());
  bool kept_waiting = false;
  for (int i = 0; i < 19; ++i) {
    // List names are read as exactly 12 characters, the width of a club name, so padding spaces
    // take part in the comparison.
    kept_waiting |= std::string(reinterpret_cast<char*>(w().lower_division_name(i)), 12) == relegated;
  }
  EXPECT_TRUE(kept_waiting);
  EXPECT_NE(w().club(data::ClubIndex(17)).name_text(), relegated);
  EXPECT_EQ(w().club(data::ClubIndex(17)).bytes()[12], 0);
  EXPECT_FALSE(w().competition_flags() & data::kUefaCupFlag);  // tenth qualifies for nothing
}

TEST_F(SeasonEnd, PromotionWithTheHighestDrawUsesEntries15_16And18) {
  finish(5);
  game::Game& g = rig_.game();
  // Searches for a generator state whose next draw below 16 is 15, the highest possible.
  // promote_clubs is called directly below so that no other part of the season end uses up that
  // draw.
  g.random_state = test::state_giving([](game::Game& scratch) { return shell::random_below_16(scratch) == 15; });
  const std::string before_17 = std::string(reinterpret_cast<char*>(w().lower_division_name(17)), 12);
  const std::string clubs[3] = {w().club(data::ClubIndex(17)).name_text(), w().club(data::ClubIndex(18)).name_text(), w().club(data::ClubIndex(19)).name_text()};
  season::promote_clubs(g);
  // The relegated clubs go into entries 15, 16 and 18 in the order of their positions; entry 17 is
  // passed over and must keep its name.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(w().lower_division_name(15)), 12), clubs[0]);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(w().lower_division_name(16)), 12), clubs[1]);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(w().lower_division_name(17)), 12), before_17);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(w().lower_division_name(18)), 12), clubs[2]);
  EXPECT_EQ(w().club(data::ClubIndex(19)).name_text(), "PORTVALE    ");
}

TEST_F(SeasonEnd, EighteenthIsSackedBeforeTheFinalTable) {
  finish(18);
  // The sacking leaves end_season by an exception, so nothing after it runs. The composition page
  // still holds the message, and the missing final table shows which came first.
  EXPECT_THROW(season::end_season(rig_.game()), shell::Restart);
  EXPECT_TRUE(rig_.page_shows(display::ega::kCompositionPage, "YOUR TEAM HAS BEEN RELEGATED"));
  EXPECT_TRUE(rig_.page_shows(display::ega::kCompositionPage, "CLICK MOUSE TO RE-START"));
  EXPECT_FALSE(rig_.page_shows(display::ega::kCompositionPage, "FINAL TABLE"));
}

TEST_F(SeasonEnd, PrizeMoneyNeverWrapsPast65535) {
  finish(1);
  w().competition_flags() = data::kLeagueCupFlag | data::kFaCupFlag | data::kUefaCupFlag;
  // The title and the FA cup alone bring 1500, making 66500; a 16-bit sum would wrap to 964,
  // whereas the money must stop at 65535.
  w().money() = 65000;
  season::end_season(rig_.game());
  EXPECT_EQ(w().money(), 65535);
}

TEST(Sacking, RunningOutOfMoneyShowsItsMessageAndRestarts) {
  // Needs no season set up, only a rig with one click to answer the message before the restart is
  // thrown.
  test::TestRig rig("wait 3\nline 9\nwait 100000\n");
  game::Game& g = rig.game();
  test::take_over_input(g);
  EXPECT_THROW(season::sack_for_money(g), shell::Restart);
  for (const char* text : {"YOU HAVE BEEN SACKED", "DUE TO YOUR POOR", "FINANCIAL CONTROL", "CLICK MOUSE TO RE-START"}) {
    EXPECT_TRUE(rig.page_shows(display::ega::kCompositionPage, text)) << text;
  }
}

}  // namespace
