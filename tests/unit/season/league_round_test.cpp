// A league round from its fixture set to its ten cards, the tables it fills, and the
// table screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "season/league_round.h"
#include "season/league_table.h"
#include "season/table_screen.h"
#include "support/screen_check.h"
#include "support/squad_builder.h"
#include "support/test_rig.h"
#include "display/ega/ega_pages.h"

namespace {

using season::Table;
using season::table_cell;

// A zero-based index, while the fixture sets number clubs from 1. Index 14 plays index 15 in the
// first set, and 14 / 2 = 7 is the zero-based pair that manager_pair is checked against.
constexpr data::ClubIndex kManaged{14};  // club number 15: pair 8 of the first set

std::string repeat(const std::string& lines, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += lines;
  return s;
}

// Ten cards, each pictured and then clicked away.
const std::string kTenCards = repeat("wait 2\nkey F2\nline 10 316\n", 10) + "wait 100000\n";

// Sets up a first division that is ready to play: fixtures with their return sets, a managed club,
// a squad for each club and a distinct starting position. The tests then call the season code
// directly, while the rig's script supplies the clicks and pictures that the screens wait for.
class LeagueRound : public ::testing::Test {
 protected:
  // Derived fixtures pass their own script, because the clicks needed depend on how many screens a
  // test brings up. The long wait at the end of each script comes after the last click.
  explicit LeagueRound(const std::string& script = kTenCards) : rig_(script), snapshots_(rig_) {
    g().league_fixtures = season::built_in_fixtures();
    // Has to follow the line above, since the return sets are made from the sets already in the
    // table: set 20 is set 1 with home and away exchanged.
    season::build_return_sets(g().league_fixtures);
    test::make_managed(g(), kManaged);
    // Thirteen players a club; the first eleven picked.
    for (const data::ClubIndex c : data::first_division()) {
      std::vector<test::PlayerTemplate> squad(13, test::PlayerTemplate{data::kStriker});
      squad[0].position = data::kGoalkeeper;
      // Slots 11 and 12 lose their place in the picked eleven, which leaves two players a club who
      // must not be credited with a game.
      squad[11].status = squad[12].status = data::kAvailable;
      // Thirteen consecutive records a club, starting from record 1: club 0 has 1-13, club 1 has
      // 14-26 and club 19 has 248-260, so no two squads share a player.
      test::give_squad(g(), c, 1 + 13 * c.value, squad);
    }
    for (const data::ClubIndex c : data::first_division()) g().world.club(c).league_position() = static_cast<uint16_t>(c.value + 1);
  }
  game::Game& g() { return rig_.game(); }
  data::PlayerRecord player(data::ClubIndex club, int slot) { return g().world.player(g().world.club(club).player(slot)); }
  std::string name(data::ClubIndex club) { return g().world.club(club).name_text(); }
  // Must stay declared before snapshots_, which is constructed from it; members are initialised in
  // the order of declaration.
  test::TestRig rig_;
  test::Snapshots snapshots_;
};

TEST_F(LeagueRound, ARoundPlaysItsSetAndShowsTheManagersGameFirst) {
  // Starts out true so that the check after the round proves the round itself cleared it.
  g().season.no_game_for_manager = true;
  season::play_league_round(g());
  EXPECT_FALSE(g().season.no_game_for_manager);
  EXPECT_EQ(g().world.league_round(), 1);
  EXPECT_EQ(g().season.manager_pair, 7);
  // Set 1 pairs club numbers 1-2, 3-4, ...; the managed club's game changed places
  // with the first.
  const auto& results = g().season.round_results;
  for (int k = 0; k < 10; ++k) {
    // Undoes the exchange of places: card 0 holds pair 7 (clubs 14 and 15), card 7 holds pair 0
    // (clubs 0 and 1), and card 3 is still pair 3 (clubs 6 and 7).
    const int pair = k == 0 ? 7 : k == 7 ? 0 : k;
    EXPECT_EQ(results[static_cast<std::size_t>(k)].home, data::ClubIndex(2 * pair)) << k;
    EXPECT_EQ(results[static_cast<std::size_t>(k)].away, data::ClubIndex(2 * pair + 1)) << k;
  }
  // Stops the test here if a card is missing, since the loop below indexes the pictures by card
  // number.
  ASSERT_EQ(snapshots_.pictures.size(), 10u);
  for (int k = 0; k < 10; ++k) {
    const host::Picture& card = snapshots_.pictures[static_cast<std::size_t>(k)];
    const season::FixturePair& r = results[static_cast<std::size_t>(k)];
    EXPECT_TRUE(test::shows_at(card, g(), "LEAGUE GAME BETWEEN:", 2, 33)) << k;
    // The card counts rounds from 1, so the round stored as 0 is shown as game 1, although
    // league_round has moved on to 1 by the time of this check.
    EXPECT_TRUE(test::shows_at(card, g(), "GAME NO. 1", 4, 150)) << k;
    EXPECT_TRUE(test::shows_at(card, g(), name(r.home), 4, 60)) << k;
    EXPECT_TRUE(test::shows_at(card, g(), std::to_string(r.home_goals), 32, 60)) << k;
    EXPECT_TRUE(test::shows_at(card, g(), std::to_string(r.away_goals), 40, 60)) << k;
    EXPECT_TRUE(test::shows_at(card, g(), name(r.away), 48, 60)) << k;
  }
}

TEST_F(LeagueRound, EveryGameGoesIntoTheTablesAndTheClubsAreRanked) {
  season::play_league_round(g());
  int goals = 0;
  for (const season::FixturePair& r : g().season.round_results) {
    EXPECT_EQ(table_cell(g(), Table::Home, r.home, season::kPlayed), 1);
    EXPECT_EQ(table_cell(g(), Table::Home, r.home, season::kGoalsFor), r.home_goals);
    EXPECT_EQ(table_cell(g(), Table::Away, r.away, season::kPlayed), 1);
    EXPECT_EQ(table_cell(g(), Table::Away, r.away, season::kGoalsFor), r.away_goals);
    // The full table is filled only when the clubs are ranked, so this also shows that the round
    // did the ranking. After a single game the away club's goals against are just the home side's
    // goals.
    EXPECT_EQ(table_cell(g(), Table::Full, r.away, season::kGoalsAgainst), r.home_goals);
    EXPECT_EQ(table_cell(g(), Table::Home, r.away, season::kPlayed), 0);
    goals += r.home_goals + r.away_goals;
  }
  // With ten goalless draws the goal columns above would match even if no goal were ever recorded.
  EXPECT_GT(goals, 0);
  // The positions follow the points.
  std::vector<std::optional<data::ClubIndex>> by_position(20);
  // Turns positions 1-20 into slots 0-19. A position of 0 wraps to a huge index and at() throws,
  // as it does for one above 20; two clubs sharing a position leave another slot empty, which the
  // assertion below catches.
  for (const data::ClubIndex c : data::first_division()) by_position.at(g().world.club(c).league_position() - 1u) = c;
  for (std::size_t k = 1; k < 20; ++k) {
    ASSERT_TRUE(by_position[k - 1] && by_position[k]);
    // Equal points are allowed, because goal difference or club index then settles the order.
    EXPECT_GE(table_cell(g(), Table::Full, *by_position[k - 1], season::kPoints),
              table_cell(g(), Table::Full, *by_position[k], season::kPoints));
  }
}

TEST_F(LeagueRound, TheFirstElevenOfEveryClubButTheManagersPlayAGame) {
  season::play_league_round(g());
  for (const data::ClubIndex c : data::first_division()) {
    for (int s = 0; s < 13; ++s) {
      // Converts to 1 or 0, the exact count expected after one round. The managed club's players
      // stay at 0 even when they are picked.
      const int games = c != kManaged && s < 11;
      EXPECT_EQ(player(c, s).season_games(), games) << int{c.value} << " " << s;
      EXPECT_EQ(player(c, s).career_games(), games) << int{c.value} << " " << s;
    }
  }
}

class LeagueRoundEnds : public LeagueRound {
 protected:
  LeagueRoundEnds() : LeagueRound(repeat("wait 2\nkey F2\nline 1 316\n", 10) + "wait 100000\n") {}
};

TEST_F(LeagueRoundEnds, ShowsGameNumber38PlaysTheReturnSetAndWrapsToTheFirstRound) {
  g().world.league_round() = 37;  // set 20: set 1 with home and away exchanged
  season::play_league_round(g());
  EXPECT_EQ(g().world.league_round(), 0);
  // The managed pair 14-15 of set 1 is turned round to 15-14 and moved to the front, while pair 1
  // keeps its place and only swaps sides, from 2-3 to 3-2.
  EXPECT_EQ(g().season.round_results[0].home, data::ClubIndex(15));
  EXPECT_EQ(g().season.round_results[0].away, kManaged);
  EXPECT_EQ(g().season.round_results[1].home, data::ClubIndex(3));
  EXPECT_EQ(g().season.round_results[1].away, data::ClubIndex(2));
  ASSERT_FALSE(snapshots_.pictures.empty());
  EXPECT_TRUE(test::shows_at(snapshots_.pictures[0], g(), "GAME NO. 38", 4, 150));
}

TEST_F(LeagueRoundEnds, TheRoundNumberPicksTheSetByTheRoundOrder) {
  g().world.league_round() = 12;  // the thirteenth round plays set 7: 1-14, 3-16, ... 15-8
  // Club number 8 is the away side of 15-8, the eighth pair of set 7. That pair moves to the
  // front, and the set's first pair, 1-14, takes slot 7 as indexes 0 and 13.
  test::make_managed(g(), data::ClubIndex(7));
  season::play_league_round(g());
  EXPECT_EQ(g().world.league_round(), 13);
  EXPECT_EQ(g().season.manager_pair, 7);
  EXPECT_EQ(g().season.round_results[0].home, data::ClubIndex(14));
  EXPECT_EQ(g().season.round_results[0].away, data::ClubIndex(7));
  EXPECT_EQ(g().season.round_results[7].home, data::ClubIndex(0));
  EXPECT_EQ(g().season.round_results[7].away, data::ClubIndex(13));
  EXPECT_TRUE(test::shows_at(snapshots_.pictures[0], g(), "GAME NO. 13", 4, 150));
}

TEST(RoundOrder, EverySetIsPlayedOnceAndClubOneAlternatesHomeAndAway) {
  // Sorts a copy, because the checks further down need the table in its playing order. Sorted
  // values of exactly 1 to 38 mean that no set is missing or repeated.
  std::vector<int> sets(std::begin(season::kRoundOrder), std::end(season::kRoundOrder));
  std::sort(sets.begin(), sets.end());
  for (int k = 0; k < 38; ++k) EXPECT_EQ(sets[static_cast<std::size_t>(k)], k + 1);
  EXPECT_EQ(season::kRoundOrder[0], 1);
  EXPECT_EQ(season::kRoundOrder[1], 34);
  EXPECT_EQ(season::kRoundOrder[37], 20);
  // Club 1 is at home in sets 1-19 and away in sets 20-38.
  for (int k = 0; k < 38; ++k) EXPECT_EQ(season::kRoundOrder[k] <= 19, k % 2 == 0) << k;
}

TEST(RecordLeagueResult, AddsTheGameToTheHomeClubsHomeRowAndTheAwayClubsAwayRow) {
  test::TestRig rig;
  game::Game& g = rig.game();
  season::clear_league_tables(g);
  // A result of 1 is a home win, 2 a draw and 3 an away win, as the scores beside them show.
  const struct {
    uint8_t result, home_goals, away_goals;
  } games[] = {{1, 3, 1}, {2, 2, 2}, {3, 0, 2}, {1, 1, 0}};
  for (const auto& m : games) {
    season::record_league_result(g, {.home = data::ClubIndex(4), .home_strength = 0, .home_goals = m.home_goals, .away = data::ClubIndex(9),
                                     .away_strength = 0, .away_goals = m.away_goals, .result = m.result});
  }
  using season::TableColumn;
  // Reads the six counting columns in table order and leaves out the points.
  const auto row = [&](Table t, int index) {
    const data::ClubIndex club(index);
    std::vector<int> v;
    for (int col = 0; col < 6; ++col) v.push_back(table_cell(g, t, club, static_cast<TableColumn>(col)));
    return v;
  };
  // The four games give the home side wins of 3-1 and 1-0, a 2-2 draw and a 0-2 defeat: 3+2+0+1 =
  // 6 goals for and 1+2+2+0 = 5 against. The away row below mirrors it, with wins and losses, and
  // goals for and against, exchanged.
  EXPECT_EQ(row(Table::Home, 4), (std::vector<int>{4, 2, 1, 1, 6, 5}));  // played, won, drawn, lost, for, against
  EXPECT_EQ(row(Table::Away, 9), (std::vector<int>{4, 1, 1, 2, 5, 6}));
  EXPECT_EQ(row(Table::Away, 4), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(row(Table::Home, 9), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(row(Table::Full, 4), (std::vector<int>{0, 0, 0, 0, 0, 0}));  // until the clubs are ranked
}

// The table screen.

class TableScreen : public LeagueRound {
 protected:
  TableScreen() : LeagueRound("wait 2\nkey F2\nline 3 316\nwait 100000\n") {
    season::clear_league_tables(g());
    // Club 19 wins away at club 0, 4-0; club 5 beats club 6 at home, 2-1.
    season::record_league_result(g(), {.home = data::ClubIndex(0), .home_strength = 0, .home_goals = 0, .away = data::ClubIndex(19),
                                       .away_strength = 0, .away_goals = 4, .result = 3});
    season::record_league_result(g(), {.home = data::ClubIndex(5), .home_strength = 0, .home_goals = 2, .away = data::ClubIndex(6),
                                       .away_strength = 0, .away_goals = 1, .result = 1});
    // Has to come after both results: ranking fills the full table and sets the positions that the
    // screen lists by.
    season::rank_clubs(g());
  }
  // A line of the table as the screen prints it: fields of three characters.
  static std::string line(int position, const std::string& club, std::initializer_list<int> figures) {
    // Position 1 gives "1  ", then the name and a space, then each figure in its own field of
    // three, such as "4  ".
    std::string s = pad(std::to_string(position)) + club + " ";
    for (const int f : figures) s += pad(std::to_string(f));
    return s;
  }
  // Takes at most three characters; the subtraction is unsigned and would wrap for a longer
  // string.
  static std::string pad(std::string s) { return s.append(3 - s.size(), ' '); }
};

TEST_F(TableScreen, TwoPagesOfTenInLeagueOrderWithTheFullPointsInTheHomeTable) {
  g().text.number_width = 0;
  season::show_league_table(g(), Table::Home);
  ASSERT_EQ(snapshots_.pictures.size(), 1u);
  const host::Picture& page1 = snapshots_.pictures[0];
  // The screen waits only after page 1, so page 2 is still on the composition page when the call
  // returns.
  const host::Picture page2 = rig_.page(display::ega::kCompositionPage);
  // Club 19 leads on goal difference, club 5 is second; then the clubs on no points
  // by goal difference and club index: 1, 2, 3, 4, 7, ... 18, then 6 (-1) and 0 (-4).
  EXPECT_EQ(g().world.club(data::ClubIndex(19)).league_position(), 1);
  EXPECT_EQ(g().world.club(data::ClubIndex(5)).league_position(), 2);
  for (const host::Picture* page : {&page1, &page2}) {
    EXPECT_TRUE(test::shows_at(*page, g(), "LEAGUE TABLE HOME", 21, 33));
    EXPECT_TRUE(test::shows_at(*page, g(), "P  W  D  L  F  A  PTS", 32, 51));
  }
  // Home figures, overall points: club 19 has played no home game but has 3 points.
  EXPECT_TRUE(test::shows_at(page1, g(), line(1, name(data::ClubIndex(19)), {0, 0, 0, 0, 0, 0, 3}), 0, 69));
  EXPECT_TRUE(test::shows_at(page1, g(), line(2, name(data::ClubIndex(5)), {1, 1, 0, 0, 2, 1, 3}), 0, 78));
  EXPECT_TRUE(test::shows_at(page1, g(), line(3, name(data::ClubIndex(1)), {0, 0, 0, 0, 0, 0, 0}), 0, 87));
  // Rows are 9 apart from 69, so the tenth is at 69 + 9 * 9 = 150. The order 19, 5, 1, 2, 3, 4, 7,
  // 8, 9, 10 puts club 10 there.
  EXPECT_TRUE(test::shows_at(page1, g(), line(10, name(data::ClubIndex(10)), {0, 0, 0, 0, 0, 0, 0}), 0, 150));
  // Page 2 is written over page 1.
  EXPECT_TRUE(test::shows_at(page2, g(), line(11, name(data::ClubIndex(11)), {0, 0, 0, 0, 0, 0, 0}), 0, 69));
  // Club 6 lost its game away, so its home figures are all 0 even though that defeat places it
  // nineteenth.
  EXPECT_TRUE(test::shows_at(page2, g(), line(19, name(data::ClubIndex(6)), {0, 0, 0, 0, 0, 0, 0}), 0, 141));
  EXPECT_TRUE(test::shows_at(page2, g(), line(20, name(data::ClubIndex(0)), {1, 0, 0, 1, 0, 4, 0}), 0, 150));
  EXPECT_FALSE(test::shows_at(page2, g(), line(1, name(data::ClubIndex(19)), {0, 0, 0, 0, 0, 0, 3}), 0, 69));
  // The field width was 3 only while lines were printed.
  EXPECT_EQ(snapshots_.number_widths[0], 0);
  EXPECT_EQ(g().text.number_width, 0);
}

TEST_F(TableScreen, TheAwayTableShowsAwayGames) {
  season::show_league_table(g(), Table::Away);
  const host::Picture& page1 = snapshots_.pictures.at(0);
  EXPECT_TRUE(test::shows_at(page1, g(), "LEAGUE TABLE AWAY", 21, 33));
  EXPECT_TRUE(test::shows_at(page1, g(), line(1, name(data::ClubIndex(19)), {1, 1, 0, 0, 4, 0, 3}), 0, 69));
  // Club 5 has played only at home: its away figures are 0, but its 3 overall points are still
  // shown.
  EXPECT_TRUE(test::shows_at(page1, g(), line(2, name(data::ClubIndex(5)), {0, 0, 0, 0, 0, 0, 3}), 0, 78));
}

TEST_F(TableScreen, TheFullTableIsTheFinalTableAtTheSeasonsEnd) {
  g().season.final_table_flag = true;
  season::show_league_table(g(), Table::Full);
  const host::Picture& page1 = snapshots_.pictures.at(0);
  EXPECT_TRUE(test::shows_at(page1, g(), "FINAL TABLE", 27, 33));
  EXPECT_FALSE(test::shows_at(page1, g(), "LEAGUE TABLE FULL", 21, 33));
  // Club 19's one game was away, so its full row equals its away row.
  EXPECT_TRUE(test::shows_at(page1, g(), line(1, name(data::ClubIndex(19)), {1, 1, 0, 0, 4, 0, 3}), 0, 69));
  EXPECT_TRUE(test::shows_at(rig_.page(display::ega::kCompositionPage), g(), line(20, name(data::ClubIndex(0)), {1, 0, 0, 1, 0, 4, 0}), 0, 150));
}

class TableScreenHeadings : public LeagueRound {
 protected:
  TableScreenHeadings() : LeagueRound(repeat("wait 2\nkey F2\nline 1 316\n", 3) + "wait 100000\n") {}
};

TEST_F(TableScreenHeadings, OnlyTheFullTableTurnsIntoTheFinalTable) {
  season::show_league_table(g(), Table::Full);
  g().season.final_table_flag = true;
  season::show_league_table(g(), Table::Home);
  // One picture for each call, as a call waits for a single click between its two pages.
  ASSERT_EQ(snapshots_.pictures.size(), 2u);
  EXPECT_TRUE(test::shows_at(snapshots_.pictures[0], g(), "LEAGUE TABLE FULL", 21, 33));
  EXPECT_TRUE(test::shows_at(snapshots_.pictures[1], g(), "LEAGUE TABLE HOME", 21, 33));
}

}  // namespace
