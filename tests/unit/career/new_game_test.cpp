// A new game: squads dealt and generated, pools, cups, tables, money, and the
// club choice with its question.

#include <gtest/gtest.h>

#include <algorithm>

#include "career/new_game.h"
#include "program/main_menu.h"
#include "data/squad.h"
#include "season/cups.h"
#include "season/league_table.h"
#include "shell/input.h"
#include "support/test_rig.h"
#include "display/ega/ega_pages.h"

namespace {

using data::World;

// Shared start for the career setup tests: a rig whose world has an age and a position in records
// 1 to 635, so a test overrides just the records it looks at.
class NewGame : public ::testing::Test {
 protected:
  NewGame() : rig_("wait 100000\n") {
    // Data-file fields the setup takes as it finds them.
    for (int r = 1; r <= 635; ++r) {
      // Ages run from 17 to 32 and positions from 1 to 10 in step with the record number: record
      // 30 gets age 17 + 14 = 31 and position 1 + 0 = 1. Both sides of age 18, where careers
      // begin, are therefore covered.
      w().record(data::RecordNumber(r)).age() = static_cast<uint8_t>(17 + r % 16);
      w().record(data::RecordNumber(r)).position() = static_cast<uint8_t>(1 + r % 10);
    }
  }
  game::Game& g() { return rig_.game(); }
  World& w() { return rig_.game().world; }
  test::TestRig rig_;
};

// Pins the order in which setup uses up random numbers. One draw more, fewer or out of turn shifts
// the values that follow, so this fails even when the ratings stay in range.
TEST_F(NewGame, TheFirstDrawsGoToTheFirstPlayerInFieldOrder) {
  w().record(data::RecordNumber(1)).age() = 18;  // no career draws
  w().record(data::RecordNumber(1)).position() = data::kGoalkeeper;
  career::setup_new_game(g());
  // The generator's first five results, 0xAF74 0xFCBD 0x7706 0xC447 0x17D0, masked to 0-31, plus 58.
  const data::PlayerRecord p = w().record(data::RecordNumber(1));
  // The low five bits of 0xAF74 are 0x14, which is 20, so heading becomes 78. The four ratings
  // after it take the next four results the same way.
  EXPECT_EQ(p.heading(), 58 + 20);
  EXPECT_EQ(p.tackling(), 58 + 29);
  EXPECT_EQ(p.shooting(), 58 + 6);
  EXPECT_EQ(p.control(), 58 + 7);
  EXPECT_EQ(p.fitness(), 58 + 16);
  EXPECT_EQ(p.career_games(), 0);
  // The sixth result landing here shows that record 1 used exactly five. 0x04A9 masks to 9, and
  // record 2 is still in club 0, so the base is 58 too.
  EXPECT_EQ(w().record(data::RecordNumber(2)).heading(), 58 + 9);  // the sixth result, 0x04A9
}

// Walks the clubs and their slots with one running record number, so a gap, a repeat or a club
// dealt out of turn shows up at the first wrong slot. The managed club is 7 to show that the deal
// starts from club 0 all the same.
TEST_F(NewGame, SquadsAreDealtInClubOrderWithTheFirstElevenPicked) {
  w().managed_club() = data::ClubIndex(7);
  career::setup_new_game(g());
  int record = 1;
  for (int k = 0; k < 20; ++k) {
    const data::ClubRecord club = w().club(data::ClubIndex(k));
    // An assertion that stops the test, because the loop below reads this many slots and the
    // record count depends on it.
    ASSERT_EQ(data::squad_size(club), career::squad_records_of(data::ClubIndex(k))) << k;
    EXPECT_EQ(club.formation(), 1);
    EXPECT_EQ(club.league_position(), k + 1);
    for (int s = 0; s < data::squad_size(club); ++s, ++record) {
      const data::PlayerRecord p = w().player(club.player(s));
      EXPECT_EQ(club.player(s), data::ref_of(data::RecordNumber(record)));
      EXPECT_EQ(p.status(), s < 11 ? data::kPicked : data::kAvailable);
      EXPECT_EQ(p.flags(), data::PlayerRecord::kContracted);
      EXPECT_EQ(p.morale(), 75);
      // The base falls by 2 for each club and the draw adds 0 to 31: club 0 gets 58 to 89, club 19
      // gets 20 to 51.
      EXPECT_GE(p.heading(), 58 - 2 * k);
      EXPECT_LE(p.heading(), 89 - 2 * k);
      // Club 0 is left out because setup keeps the speeds it finds there instead of drawing them.
      if (k != 0) {
        EXPECT_GE(p.speed(), 40);
      }
    }
  }
  // The count ends one past the last dealt record: 445 players in twenty squads, with the first
  // pool starting at 446.
  EXPECT_EQ(record, 446);
  EXPECT_EQ(data::squad_size(w().club(data::ClubIndex(20))), 0);
  EXPECT_EQ(career::squad_records_of(data::ClubIndex(0)) + career::squad_records_of(data::ClubIndex(19)), 45);
}

// Age 18 gives no career at all, while a goalkeeper of 30 has games but no goals. The speed of 123
// is a marker to show which records setup leaves alone.
TEST_F(NewGame, CareerFiguresAndSpeedsFollowTheirRules) {
  w().record(data::RecordNumber(5)).age() = 18;
  w().record(data::RecordNumber(6)).age() = 30;
  w().record(data::RecordNumber(6)).position() = data::kGoalkeeper;
  for (int r = 1; r <= 25; ++r) w().record(data::RecordNumber(r)).speed() = 123;
  career::setup_new_game(g());
  EXPECT_EQ(w().record(data::RecordNumber(5)).career_games(), 0);
  EXPECT_EQ(w().record(data::RecordNumber(5)).career_goals(), 0);
  EXPECT_GT(w().record(data::RecordNumber(6)).career_games(), 0);
  EXPECT_EQ(w().record(data::RecordNumber(6)).career_goals(), 0);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(w().record(data::RecordNumber(r)).speed(), 123) << "club 0 keeps its speeds";
  // A striker's goals are half his games plus 0-3.
  for (int r = 26; r <= 445; ++r) {
    const data::PlayerRecord p = w().record(data::RecordNumber(r));
    // Strikers with fewer than ten games are passed over. For the rest the half is rounded down,
    // so 41 games allow 20 to 23 goals.
    if (p.position() != data::kStriker || p.career_games() < 10) continue;
    EXPECT_GE(p.career_goals(), p.career_games() / 2);
    EXPECT_LE(p.career_goals(), p.career_games() / 2 + 3);
  }
}

// After the squads come two pools of forty (446 to 485 and 486 to 525), then records that setup
// must not touch, then sixty players of 16 from 576 to 635. Record 530 stands for the untouched
// ones and is marked before setup runs.
TEST_F(NewGame, PoolsAreRegeneratedAndTheUnusedRecordsLeftAlone) {
  w().record(data::RecordNumber(530)).speed() = 77;
  w().record(data::RecordNumber(530)).flags() = 0x80;
  career::setup_new_game(g());
  struct Pool {
    int first, last, min_age, max_age;
  } pools[] = {{446, 485, 20, 27}, {486, 525, 22, 29}};
  for (const auto& pool : pools) {
    for (int r = pool.first; r <= pool.last; ++r) {
      const data::PlayerRecord p = w().record(data::RecordNumber(r));
      EXPECT_GE(p.age(), pool.min_age);
      EXPECT_LE(p.age(), pool.max_age);
      EXPECT_LE(p.height(), 14);
      EXPECT_LE(p.side(), 2);
      EXPECT_GE(p.position(), 1);
      EXPECT_LE(p.position(), 10);
      EXPECT_GE(p.contract_games(), 87);
      EXPECT_LE(p.contract_games(), 102);
      EXPECT_EQ(p.contract_rate(), 0);
      EXPECT_FALSE(p.contracted());
      // Holds just when the games divided by 32 give the years past 18, whatever the remainder. At
      // age 20 that means 64 to 95 games.
      EXPECT_EQ(p.career_games(), (p.age() - 18) * 32 + p.career_games() % 32);
      if (p.position() == data::kGoalkeeper) {
        EXPECT_EQ(p.career_goals(), 0);
      }
    }
  }
  for (int r = 486; r <= 525; ++r) EXPECT_GE(w().record(data::RecordNumber(r)).shooting(), 50);
  for (int r = 576; r <= 635; ++r) {
    const data::PlayerRecord p = w().record(data::RecordNumber(r));
    EXPECT_EQ(p.age(), 16);
    EXPECT_EQ(p.position(), data::kNoPosition);
    EXPECT_EQ(p.contract_games(), 10);
    EXPECT_EQ(p.morale(), 40);
    EXPECT_LE(p.height(), 14);
    EXPECT_EQ(data::worth_of(p), 0);
  }
  EXPECT_EQ(w().record(data::RecordNumber(530)).speed(), 77);
  EXPECT_EQ(w().record(data::RecordNumber(530)).flags(), 0x80);
  EXPECT_EQ(w().pool_cursor_other(), 0xFF);
  EXPECT_EQ(w().pool_cursor_foreign(), 0xFF);
  EXPECT_EQ(w().pool_cursor_school(), 0xFF);
}

// Dirties the flags, money, loan and one table cell, then sets up four times on the same world, so
// the later rounds also start from what an earlier game left.
TEST_F(NewGame, VariablesCupsAndTablesStartAfresh) {
  w().system_flags() = data::kMousePresent | data::kGameTouched | data::kMoneyRanOut;
  w().money() = 7;
  w().loan() = 9;
  season::table_cell(g(), season::Table::Home, data::ClubIndex(3), season::kWon) = 5;
  for (int managed : {0, 6, 12, 19}) {
    w().managed_club() = data::ClubIndex(managed);
    career::setup_new_game(g());
    EXPECT_EQ(w().money(), 2000);
    EXPECT_EQ(w().loan(), 0);
    EXPECT_EQ(w().year(), 1989);
    EXPECT_EQ(w().competition_flags(), data::kLeagueCupFlag | data::kFaCupFlag);
    // The mouse flag describes the machine and not the career, so it outlives the reset while the
    // other two flags go.
    EXPECT_EQ(w().system_flags(), data::kMousePresent);
    EXPECT_EQ(season::table_cell(g(), season::Table::Home, data::ClubIndex(3), season::kWon), 0);
    const int league_cup = w().cup_base(season::kLeagueCupBase), fa_cup = w().cup_base(season::kFaCupBase);
    EXPECT_LE(league_cup, 12);
    // A cup's opponents are consecutive clubs from its base, one for each round. With a base of 4
    // the six league cup rounds take clubs 4 to 9, and the managed club must lie outside them.
    EXPECT_FALSE(managed >= league_cup && managed <= league_cup + 5) << managed;
    EXPECT_LE(fa_cup, 12);
    EXPECT_FALSE(managed >= fa_cup && managed <= fa_cup + 4) << managed;
    const int uefa = w().cup_base(season::kUefaCupBase);
    EXPECT_LE(uefa, 25);
    EXPECT_FALSE(managed >= uefa && managed <= uefa + 6) << managed;
    // These two cups start at 20 or above, past the last club that can be managed (19), so they
    // need no check against it.
    EXPECT_GE(w().cup_base(season::kEfaCupBase), 20);
    EXPECT_LE(w().cup_base(season::kEfaCupBase), 50);
    EXPECT_GE(w().cup_base(season::kEuropeanCupBase), 20);
    EXPECT_LE(w().cup_base(season::kEuropeanCupBase), 44);
    // The saved order of the bases: league cup, UEFA cup, European cup, EFA cup, FA cup.
    EXPECT_EQ(w().cup_base(season::kEuropeanCupBase), w().word(data::at::kCupBase + 4));
    EXPECT_EQ(w().cup_base(season::kEfaCupBase), w().word(data::at::kCupBase + 6));
    for (int list = 0; list < 5; ++list) {
      // An empty list ends where it starts, and its first word holds the not-played mark.
      EXPECT_EQ(w().cup_result_end(list), data::cup_list_offset(list));
      EXPECT_EQ(w().word(data::cup_list_offset(list)), data::kNotPlayed);
    }
  }
  // The last list has room for 14 words and stops right where the table of list ends begins; if
  // either moved, a full list would run into that table.
  EXPECT_EQ(data::cup_list_offset(4) + 2 * 14, data::at::kCupResultEnd);
}

// Runs 200 draws for each of the twenty clubs on one rig, so the generator state carries over from
// draw to draw.
TEST(CupDraw, TheManagedClubIsNeverAmongItsOwnCupOpponents) {
  test::TestRig rig;
  game::Game& g = rig.game();
  for (int managed = 0; managed < 20; ++managed) {
    g.world.managed_club() = data::ClubIndex(managed);
    for (int draw = 0; draw < 200; ++draw) {
      // Each draw comes 60 ms after the one before, longer than a PC timer tick of about 55 ms, so
      // the tick count differs every time.
      rig.machine().set_elapsed_us(static_cast<uint64_t>(managed * 200 + draw) * 60'000);  // the timer moves on
      season::draw_cups(g);
      struct Cup {
        int base, rounds;
      } cups[] = {{g.world.cup_base(season::kLeagueCupBase), 6}, {g.world.cup_base(season::kFaCupBase), 5},
                  {g.world.cup_base(season::kUefaCupBase), 7}};
      for (const auto& c : cups) ASSERT_FALSE(managed >= c.base && managed < c.base + c.rounds) << managed;
    }
  }
}

TEST(CupDraw, EachCupsDrawCaughtInACycleEndsOnceTheClockMoves) {
  // Generator states, clock readings and managed clubs that leave one cup's draw
  // going round values it refuses while the clock stands still.
  const struct {
    uint16_t state;
    uint32_t ticks;
    int managed;
    const char* cup;
  } cases[] = {
      {20224, 82, 4, "league cup"}, {243, 3153, 16, "UEFA cup"},    {243, 3153, 17, "UEFA cup"},
      {243, 3153, 18, "UEFA cup"},  {243, 3153, 19, "UEFA cup"},    {18515, 2008, 0, "EFA cup"},
      {11536, 1697, 0, "European cup"}, {57862, 82, 4, "FA cup"},
  };
  for (const auto& c : cases) {
    // A fresh rig for each case, with the clock and generator state set just before the draw: the
    // cycle depends on their exact values.
    test::TestRig rig;
    game::Game& g = rig.game();
    g.world.managed_club() = data::ClubIndex(c.managed);
    test::set_tick_count(rig.machine(), c.ticks);
    g.random_state = c.state;
    season::draw_cups(g);
    const std::string label = std::string(c.cup) + ", club " + std::to_string(c.managed);
    // Guards the case itself. If the clock had not moved, the draw would have ended without being
    // caught and the range checks below would prove nothing about cycles.
    EXPECT_GT(rig.machine().tick_count(), c.ticks) << label << ": the draw never needed the clock";
    const auto base = [&](season::CupBase b) { return static_cast<int>(g.world.cup_base(b)); };
    EXPECT_LE(base(season::kLeagueCupBase), 12) << label;
    EXPECT_LE(base(season::kFaCupBase), 12) << label;
    EXPECT_LE(base(season::kUefaCupBase), 25) << label;
    EXPECT_GE(base(season::kEfaCupBase), 20) << label;
    EXPECT_LE(base(season::kEfaCupBase), 50) << label;
    EXPECT_GE(base(season::kEuropeanCupBase), 20) << label;
    EXPECT_LE(base(season::kEuropeanCupBase), 44) << label;
    for (const auto& [b, rounds] : {std::pair{season::kLeagueCupBase, 6}, {season::kFaCupBase, 5}, {season::kUefaCupBase, 7}}) {
      EXPECT_FALSE(c.managed >= base(b) && c.managed < base(b) + rounds) << label;
    }
  }
}

TEST(LeagueTable, RankingBreaksTiesByGoalDifferenceThenClubIndex) {
  test::TestRig rig;
  game::Game& g = rig.game();
  // With no results all clubs are level, so the order falls back to the club index.
  season::rank_clubs(g);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(g.world.club(data::ClubIndex(k)).league_position(), k + 1);
  using season::Table;
  // Puts goals scored in the home table and goals conceded in the away table, so the right
  // difference comes out only if the ranking adds the two.
  auto result = [&](int index, int won, int drawn, int scored, int against) {
    const data::ClubIndex club(index);
    season::table_cell(g, Table::Home, club, season::kWon) = static_cast<uint16_t>(won);
    season::table_cell(g, Table::Home, club, season::kDrawn) = static_cast<uint16_t>(drawn);
    season::table_cell(g, Table::Home, club, season::kGoalsFor) = static_cast<uint16_t>(scored);
    season::table_cell(g, Table::Away, club, season::kGoalsAgainst) = static_cast<uint16_t>(against);
  };
  result(5, 1, 0, 3, 1);   // 3 points, +2
  result(9, 1, 0, 9, 7);   // 3 points, +2, more goals: still below club 5
  result(2, 0, 3, 0, 1);   // 3 points, -1
  result(14, 0, 3, 0, 0);  // 3 points, 0
  season::rank_clubs(g);
  EXPECT_EQ(g.world.club(data::ClubIndex(5)).league_position(), 1);
  EXPECT_EQ(g.world.club(data::ClubIndex(9)).league_position(), 2);
  EXPECT_EQ(g.world.club(data::ClubIndex(14)).league_position(), 3);
  EXPECT_EQ(g.world.club(data::ClubIndex(2)).league_position(), 4);
  // Club 0 is the first of the clubs without points, and so follows the four that have three.
  EXPECT_EQ(g.world.club(data::ClubIndex(0)).league_position(), 5);
  EXPECT_EQ(season::table_cell(g, Table::Away, data::ClubIndex(5), season::kPoints), 3);  // every table holds the overall points
  // The cell is an unsigned word, so a difference of -1 is stored as 0xFFFF and has to be read
  // back as signed.
  EXPECT_EQ(static_cast<int16_t>(season::table_cell(g, Table::Full, data::ClubIndex(2), season::kGoalDifference)), -1);
}

TEST(Fixtures, EveryPairingIsPlayedOnceAtEachGroundAndEverySetHoldsEveryClubOnce) {
  const season::FixtureTable built = season::built_in_fixtures();
  EXPECT_EQ(built[19], built[0]);  // as built: copies
  // Works on a copy, since the table as built is the reference for both halves below.
  season::FixtureTable table = built;
  season::build_return_sets(table);
  // Indexed by club number, 1 to 20, home club first; row and column 0 stay unused.
  int seen[21][21] = {};
  for (std::size_t s = 0; s < table.size(); ++s) {
    int clubs[21] = {};
    for (std::size_t p = 0; p < table[s].size(); ++p) {
      const auto& pair = table[s][p];
      ++clubs[pair[0].value];
      ++clubs[pair[1].value];
      ++seen[pair[0].value][pair[1].value];
      // From set 20 on, each set is the one 19 earlier with the two clubs of every pair swapped;
      // the first 19 must come through unchanged.
      if (s >= 19) {
        EXPECT_EQ(pair[0], built[s - 19][p][1]);
        EXPECT_EQ(pair[1], built[s - 19][p][0]);
      } else {
        EXPECT_EQ(pair, built[s][p]);
      }
    }
    for (int c = 1; c <= 20; ++c) EXPECT_EQ(clubs[c], 1) << "set " << s + 1 << " club " << c;
  }
  // 38 sets of ten pairs make 380 matches, which is 20 times 19: one for each ordered pair of
  // different clubs.
  for (int h = 1; h <= 20; ++h) {
    for (int a = 1; a <= 20; ++a) EXPECT_EQ(seen[h][a], h == a ? 0 : 1) << h << "-" << a;
  }
  for (std::size_t s = 0; s < 19; ++s) {
    // Club 1 is at home and club 20 away in each of the first 19 sets, and so the other way round
    // in the return sets.
    EXPECT_EQ(std::count_if(table[s].begin(), table[s].end(), [](const auto& p) { return p[0] == data::ClubNumber(1); }), 1);
    EXPECT_EQ(std::count_if(table[s].begin(), table[s].end(), [](const auto& p) { return p[1] == data::ClubNumber(20); }), 1);
  }
  EXPECT_EQ(table[19][9][0], data::ClubNumber(20));  // set 20 ends with the return of set 1's last pair, 19-20
}

// The three ceilings fit 42000 less 2000 for each place down the club order: club 14 gives 42000 -
// 28000 = 14000.
TEST(NewGameChoice, TheClubChosenSetsTheLoanCeiling) {
  struct Case {
    const char* script;
    int club;
    int ceiling;
  } cases[] = {{"line 4 20\n", 0, 42000}, {"line 13 200\n", 19, 4000}, {"line 3\nline 14\nline 8 160\n", 14, 14000}};
  for (const auto& c : cases) {
    test::TestRig rig(c.script);
    test::take_over_input(rig.game());
    career::new_game(rig.game());
    EXPECT_EQ(rig.game().world.managed_club(), data::ClubIndex(c.club)) << c.script;
    EXPECT_EQ(rig.game().world.loan_ceiling(), c.ceiling);
    // The club is kept both as an index and as the place of its record, and the two must agree;
    // the game file fuzz test counts a world where they differ as unsound.
    EXPECT_EQ(rig.game().world.managed_club_record(), data::place_of(data::ClubIndex(c.club)));
  }
}

TEST(NewGameChoice, ATouchedGameAsksFirstAndNoChangesNothing) {
  test::TestRig rig("line 7\nline 8\n");
  game::Game& g = rig.game();
  test::take_over_input(g);
  g.world.system_flags() |= data::kGameTouched;
  // Club 3 and 123 are markers: a setup that ran in spite of the answer would put the money at
  // 2000.
  g.world.managed_club() = data::ClubIndex(3);
  g.world.money() = 123;
  program::start_new_game(g);
  EXPECT_EQ(g.world.managed_club(), data::ClubIndex(3));
  EXPECT_EQ(g.world.money(), 123);
  EXPECT_FALSE(rig.page_shows(display::ega::kCompositionPage, "RE-START GAME. ARE YOU SURE?"));  // cleared again
}

}  // namespace
