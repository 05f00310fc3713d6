// The fixtures and cup venues screens: the forthcoming games, each cup's games
// with their opponents and scores, and the way back.

#include <gtest/gtest.h>

#include <string>

#include "season/cup_tables.h"
#include "season/cups.h"
#include "season/fixture_lists.h"
#include "season/fixtures_screen.h"
#include "season/league_round.h"
#include "season/record.h"
#include "support/season_rig.h"
#include "display/ega/ega_pages.h"

namespace {

using season::Cup;

// Checks the list of forthcoming games, the list of one cup's games, and the ways back from both
// screens. The FixtureLists fixture sets the game number, league round, competition flags and cup
// indexes in the world, calls a drawing function, and compares the text cells with lines built by
// its helpers. Expected league opponents are looked up in the rig's own fixture table, while cup
// games have fixed numbers and venues. The last two tests call the screen handlers directly or run
// the screens from a script.
class FixtureLists : public ::testing::Test {
 protected:
  FixtureLists() : s_("wait 100000\n") {}
  // The club the managed club meets in a league round, and whether at home.
  std::pair<data::ClubIndex, bool> league_opponent(int round) {
    // The fixture table holds club numbers and the rest of the test uses club indexes, so values
    // are converted on the way in and out.
    const data::ClubNumber number = data::number_of(s_.w().managed_club());
    // round counts from 0, but the entries of kRoundOrder count from 1, hence the - 1.
    for (const auto& pair : s_.g().league_fixtures[static_cast<std::size_t>(season::kRoundOrder[round] - 1)]) {
      if (pair[0] == number) return {data::index_of(pair[1]), true};
      if (pair[1] == number) return {data::index_of(pair[0]), false};
    }
    ADD_FAILURE() << "club not in round " << round;
    // Reached after the failure is recorded, to give the caller a valid club.
    return {data::ClubIndex(0), true};
  }
  // game is the number within the season and round the league round from 0. They drift apart as
  // cup games come between: in a new season game 12 is round 6.
  std::string league_line(int game, int round) {
    const auto [club, home] = league_opponent(round);
    return line(game, home ? "HOME" : "AWAY", " LEAGUE GAME", s_.club_name(club));
  }
  // Game number at column 0, venue at column 4, competition at 11, opponent at 26.
  static std::string line(int game, const std::string& venue, const std::string& competition,
                          const std::string& opponent = std::string(12, ' ')) {
    // Each replace overwrites as many cells as its text has, so the line stays 38 wide; a
    // 12-letter opponent at column 26 just fills it.
    std::string l(38, ' ');
    l.replace(0, std::to_string(game).size(), std::to_string(game));
    l.replace(4, venue.size(), venue);
    l.replace(11, competition.size(), competition);
    l.replace(26, opponent.size(), opponent);
    return l;
  }
  void expect_lines(const std::vector<std::string>& lines) {
    // All ten rows are checked, from 60 to 141 in steps of 9, and rows past the expected lines
    // must be blank.
    for (std::size_t k = 0; k < 10; ++k) {
      const int row = 60 + 9 * static_cast<int>(k);
      const std::string expected = k < lines.size() ? lines[k] : std::string(38, ' ');
      EXPECT_EQ(s_.text_at(0, row, 38), expected) << "line " << k;
    }
  }
  season_test::SeasonRig s_;
};

// A game of a cup the club is not in is skipped without using up a row or a league round, so game
// 8 is round 5 and game 12 is round 6.
TEST_F(FixtureLists, ANewSeasonListsTheShieldLeagueRoundsAndTheCupsTheClubIsIn) {
  s_.w().competition_flags() = data::kLeagueCupFlag | data::kFaCupFlag | data::kCharityShieldFlag;
  season::show_forthcoming_games(s_.g());
  EXPECT_EQ(s_.text_at(2, 33, 17), "FORTHCOMING GAMES");
  // Games 9-11 (UEFA, EFA, European cup) are left out.
  expect_lines({line(1, "HOME", "CHARITY SHIELD"), league_line(2, 0), league_line(3, 1), league_line(4, 2),
                line(5, "HOME", "  LEAGUE CUP"), league_line(6, 3), league_line(7, 4), league_line(8, 5),
                league_line(12, 6), line(13, "HOME", "  LEAGUE CUP")});
}

// Starts in mid-season, where the league round and each cup's index must be counted on separately
// while the list is built.
TEST_F(FixtureLists, TheListWalksOnFromTheNextGameWithEachCupsOwnCount) {
  // A managed club other than 0 shows that the opponents are looked up for that club.
  s_.w().managed_club() = data::ClubIndex(4);
  s_.w().game_number() = 44;  // next: game 45, the FA cup's 4th round
  s_.w().league_round() = 22;
  s_.w().competition_flags() = data::kFaCupFlag | data::kUefaCupFlag;
  season::cup_game_index(s_.g(), Cup::FaCup) = 1;
  // Entry 7 is game 46, away; the walk then moves to entry 8 for game 50, at home, although no
  // game has been played in between.
  season::cup_game_index(s_.g(), Cup::UefaCup) = 7;
  season::show_forthcoming_games(s_.g());
  expect_lines({line(45, "AWAY", "    FA CUP"), line(46, "AWAY", "   UEFA CUP"), league_line(47, 22),
                league_line(48, 23), league_line(49, 24), line(50, "HOME", "   UEFA CUP"), league_line(54, 25),
                league_line(55, 26), league_line(57, 27), league_line(58, 28)});
}

// Round 37 and the last entries of the two cups are all that remain, so the list stops after three
// lines and does not run past the ends of its tables.
TEST_F(FixtureLists, TheListEndsWithTheSeason) {
  s_.w().game_number() = 78;
  s_.w().league_round() = 37;
  s_.w().competition_flags() = data::kFaCupFlag | data::kEuropeanCupFlag;
  season::cup_game_index(s_.g(), Cup::FaCup) = 4;
  season::cup_game_index(s_.g(), Cup::EuropeanCup) = 8;
  season::show_forthcoming_games(s_.g());
  expect_lines({league_line(79, 37), line(81, "HOME", "    FA CUP"), line(84, "HOME", " EUROPEAN CUP")});
}

TEST_F(FixtureLists, CupVenuesListEveryOpponentAndTheScoresOfGamesPlayed) {
  s_.w().competition_flags() = data::kLeagueCupFlag;
  const int base = s_.w().cup_base(season::kLeagueCupBase);
  const std::size_t list = data::cup_list_offset(data::kLeagueCupList);
  // Home goals go in the low byte and away goals in the high byte, so 3-1 is stored as 259 and 0-2
  // as 512.
  s_.w().word(list) = 3 | 1 << 8;      // round 1 won 3-1
  s_.w().word(list + 2) = 0 | 2 << 8;  // round 2, first leg lost 0-2
  season::show_cup_games(s_.g(), Cup::LeagueCup);
  EXPECT_EQ(s_.text_at(0, 24, 10), "GAME VENUE");
  EXPECT_EQ(s_.text_at(2, 33, 2), "NO");
  EXPECT_EQ(s_.text_at(24, 33, 16), "LEAGUE CUP GAMES");
  const char* entries[] = {" 5  HOME", "13  HOME", "19  AWAY", "26  HOME",
                           "40  HOME", "53  HOME", "56  AWAY", "65  HOME"};
  // The two legs of a round share its number and so the same opponent: entries 1 and 2 both show
  // the club at base + 1.
  const int rounds[] = {1, 2, 2, 3, 4, 5, 5, 6};
  for (int k = 0; k < 8; ++k) {
    const int row = 51 + 9 * k;
    EXPECT_EQ(s_.text_at(2, row, 8), entries[k]);
    EXPECT_EQ(s_.text_at(24, row, 12), s_.club_name(data::ClubIndex(base + rounds[k] - 1))) << k;
    // Two scores are stored, so the six games after them must leave the score cells blank.
    const std::string score = k == 0 ? "3  1" : k == 1 ? "0  2" : "    ";
    EXPECT_EQ(s_.text_at(56, row, 4), score) << k;
  }
  // The row after the eighth game must be empty.
  EXPECT_EQ(s_.text_at(0, 51 + 9 * 8, 38), std::string(38, ' '));
}

TEST_F(FixtureLists, EachButtonShowsItsOwnCupOrThatTheClubIsNotInIt) {
  const struct {
    Cup cup;
    const char* title;
    int games;
  } cases[] = {{Cup::FaCup, "FA CUP GAMES", 5}, {Cup::EuropeanCup, "EUROPEAN CUP", 9},
               {Cup::EfaCup, "EUROPEAN FA CUP", 9}, {Cup::UefaCup, "UEFA CUP GAMES", 14}};
  for (const auto& c : cases) {
    const season::CupInfo& info = season::cup_info(c.cup);
    s_.w().competition_flags() = info.flag;
    season::show_cup_games(s_.g(), c.cup);
    EXPECT_EQ(s_.text_at(24, 33, static_cast<int>(std::string(c.title).size())), c.title);
    // The last row starts with the number of the cup's last game, which proves that the whole list
    // was drawn.
    EXPECT_EQ(s_.text_at(2, 51 + 9 * (c.games - 1), 2), std::to_string(info.games.back().game)) << c.title;
    EXPECT_FALSE(s_.rig().page_shows(display::ega::kCompositionPage, "YOU ARE NOT IN THIS CUP"));
    // Every flag except this cup's is set, so being in the other cups must not let the list
    // appear. The cast is needed because ~ works on an int.
    s_.w().competition_flags() = static_cast<uint8_t>(~info.flag);
    season::show_cup_games(s_.g(), c.cup);
    EXPECT_EQ(s_.text_at(14, 60, 23), "YOU ARE NOT IN THIS CUP") << c.title;
    EXPECT_FALSE(s_.rig().page_shows(display::ega::kCompositionPage, c.title));
  }
}

// The handlers are called without running a screen: each asks to leave and names the function that
// draws the parent, the hub for the fixtures screen and the fixtures screen for cup venues.
TEST(FixturesScreens, BackZonesRedrawTheParentScreen) {
  season_test::SeasonRig s("wait 100000\n");
  const shell::ScreenResult to_hub = season::kFixturesScreen.handlers[0](s.g());
  EXPECT_TRUE(to_hub.leave);
  EXPECT_EQ(to_hub.continuation, season::draw_manager_record);
  const shell::ScreenResult to_fixtures = season::kCupVenuesScreen.handlers[0](s.g());
  EXPECT_TRUE(to_fixtures.leave);
  EXPECT_EQ(to_fixtures.continuation, season::kFixturesScreen.draw);
  EXPECT_EQ(season::kFixturesScreen.zones.size(), 6u);
  // Zones and handlers must match in number, since a click on a zone is answered by a handler.
  EXPECT_EQ(season::kFixturesScreen.handlers.size(), 6u);
  EXPECT_EQ(season::kCupVenuesScreen.handlers.size(), 6u);
}

TEST(FixturesScreens, TheCupsButtonOpensCupVenuesAndTheTopBarsLeadBackToTheHub) {
  // Button 5 opens cup venues and button 2 there lists the League Cup. The first top bar returns
  // to the fixtures screen and the second to the hub, with a picture taken before each.
  season_test::SeasonRig s("button 5\nbutton 2\nkey F2\ntopbar\nkey F2\ntopbar\nwait 100000\n");
  // Without this flag the screen would say that the club is not in the cup and show no heading.
  s.w().competition_flags() = data::kLeagueCupFlag;
  shell::run_screen(s.g(), season::kFixturesScreen);
  ASSERT_EQ(s.snapshots().pictures.size(), 2u);
  EXPECT_EQ(test::read_cells(s.snapshots().pictures[0], s.g(), 24, 33, 16), "LEAGUE CUP GAMES");
  // Back on the fixtures screen, its text area cleared.
  EXPECT_EQ(test::read_cells(s.snapshots().pictures[1], s.g(), 24, 33, 16), std::string(16, ' '));
  EXPECT_TRUE(s.rig().page_shows(display::ega::kCompositionPage, "MANAGERS RECORD"));
}

}  // namespace
