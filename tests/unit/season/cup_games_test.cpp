// Cup games and the charity shield: headings, opponents' strengths, who goes
// through, the messages, the result lists.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "season/cup_games.h"
#include "season/cup_tables.h"
#include "season/cups.h"
#include "season/hub.h"
#include "squad/team_rating.h"
#include "support/season_rig.h"
#include "display/ega/ega_pages.h"

namespace {

using season::FixturePair;
using season::Cup;
using season::CupVerdict;

// Checks the cup tables and headings, then the verdict on single scores, then whole cup games
// played on a season rig over many random seeds. The verdict test feeds hand-made scores to
// judge_cup_game, while the CupGames tests go through play_cup_game or play_charity_shield and
// read the outcome back from the world, the score lists and the composition page. All games of one
// test share a rig, so start must run before a game that should begin fresh. It overwrites the
// competition flags, so a test that needs other flags changes them after start.
constexpr const char* kOut = "YOU ARE OUT OF THIS CUP";
constexpr const char* kWonFinal = "YOU WON THE FINAL!";
constexpr const char* kLostFinal = "YOU LOST THE FINAL";

// k is the position in the cup's list of games, counted from 0, and not the round: League Cup
// entries 1 and 2 are the two legs of round 2.
season::CupGame entry(Cup cup, int k) { return season::cup_info(cup).games[static_cast<std::size_t>(k)]; }

// The calendar marks the five cups with the codes 3 to 7 in the order of the Cup enumeration, so
// reordering the enumeration or renumbering the codes breaks the match.
TEST(CupTables, EveryCupPlaysOnTheCalendarDaysOfItsCode) {
  for (int c = 0; c < 5; ++c) {
    const auto cup = static_cast<Cup>(c);
    const season::CupInfo& info = season::cup_info(cup);
    std::vector<int> days;
    for (int n = 0; n < season::kSeasonGames; ++n) {
      // The calendar is indexed from 0 but games are numbered from 1, so a cup day found at n = 4
      // is game 5.
      if (season::kSeasonCalendar[n] == 3 + c) days.push_back(n + 1);
    }
    // This has to stop the test on a mismatch, since the loop below uses positions in days to
    // index info.games.
    ASSERT_EQ(days.size(), info.games.size()) << c;
    EXPECT_EQ(static_cast<int>(info.games.size()), data::kCupListGames[info.list]) << c;
    for (std::size_t k = 0; k < days.size(); ++k) EXPECT_EQ(info.games[k].game, days[k]) << c << " " << k;
    EXPECT_EQ(info.games.back().round, info.last_round) << c;
  }
}

// Two-legged rounds add the leg and late rounds use a name in place of a number. The space after
// the FA Cup's 3RD ROUND and 4TH ROUND is part of the expected text.
TEST(CupTables, HeadingsAreBuiltFromTheRoundAndTheLeg) {
  const struct {
    Cup cup;
    int entry;
    const char* heading;
  } cases[] = {
      {Cup::LeagueCup, 0, "LEAGUE CUP ROUND 1"},        {Cup::LeagueCup, 1, "LEAGUE CUP ROUND 2, LEG 1"},
      {Cup::LeagueCup, 2, "LEAGUE CUP ROUND 2, LEG 2"}, {Cup::LeagueCup, 4, "LEAGUE CUP QUARTER FINAL"},
      {Cup::LeagueCup, 6, "LEAGUE CUP SEMI-FINAL, LEG 2"}, {Cup::LeagueCup, 7, "LEAGUE CUP FINAL"},
      {Cup::FaCup, 0, "FA CUP 3RD ROUND "},             {Cup::FaCup, 1, "FA CUP 4TH ROUND "},
      {Cup::FaCup, 2, "FA CUP QUARTER FINAL"},          {Cup::FaCup, 3, "FA CUP SEMI-FINAL"},
      {Cup::FaCup, 4, "FA CUP FINAL"},                  {Cup::UefaCup, 0, "UEFA CUP ROUND 1, LEG 1"},
      {Cup::UefaCup, 7, "UEFA CUP ROUND 4, LEG 2"},     {Cup::UefaCup, 8, "UEFA CUP QUARTER FINAL, LEG 1"},
      {Cup::UefaCup, 11, "UEFA CUP SEMI-FINAL, LEG 2"}, {Cup::UefaCup, 13, "UEFA CUP FINAL, LEG 2"},
      {Cup::EfaCup, 3, "EFA CUP ROUND 2, LEG 2"},       {Cup::EfaCup, 4, "EFA CUP QUARTER FINAL, LEG 1"},
      {Cup::EfaCup, 8, "EFA CUP FINAL"},                {Cup::EuropeanCup, 0, "EUROPEAN CUP ROUND 1, LEG 1"},
      {Cup::EuropeanCup, 7, "EUROPEAN CUP SEMI-FINAL, LEG 2"}, {Cup::EuropeanCup, 8, "EUROPEAN CUP FINAL"},
  };
  for (const auto& c : cases) EXPECT_EQ(season::cup_heading(c.cup, c.entry), c.heading);
}

// The verdict comes from the one score passed in, without a total over two legs. A first leg stays
// undecided whatever the score, and a level score in a deciding game puts the club out with
// opponent_goal set. The messages for a final belong to the home final here: the UEFA Cup's last
// leg is passed as a final too, yet a win there gives no message and a defeat gives the ordinary
// one.
TEST(CupVerdicts, TheDecidingGameAloneCountsAndADrawLosesByOneGoal) {
  const season::CupGame single = entry(Cup::LeagueCup, 0);
  const season::CupGame first_leg = entry(Cup::LeagueCup, 1);
  const season::CupGame second_leg = entry(Cup::LeagueCup, 2);
  const season::CupGame home_final = entry(Cup::LeagueCup, 7);
  const season::CupGame away_final = entry(Cup::UefaCup, 13);
  const season::CupGame fa_away = entry(Cup::FaCup, 1);
  constexpr data::ClubIndex kUs{0}, kThem{5};
  const struct {
    season::CupGame game;
    bool final;
    // The fields are home club, away club, home goals, away goals, so {kThem, kUs, 0, 1} is an
    // away win for the managed club.
    FixturePair played;  // the managed club is the away side of away games
    CupVerdict verdict;
    bool opponent_goal;
    std::string message;
  } cases[] = {
      {single, false, {kUs, kThem, 2, 1}, CupVerdict::Through, false, ""},
      {single, false, {kUs, kThem, 1, 1}, CupVerdict::Out, true, kOut},
      {single, false, {kUs, kThem, 0, 2}, CupVerdict::Out, false, kOut},
      {first_leg, false, {kUs, kThem, 5, 0}, CupVerdict::Undecided, false, ""},
      {first_leg, false, {kUs, kThem, 0, 3}, CupVerdict::Undecided, false, ""},
      {first_leg, false, {kUs, kThem, 2, 2}, CupVerdict::Undecided, false, ""},
      {second_leg, false, {kThem, kUs, 1, 0}, CupVerdict::Out, false, kOut},  // after 5-0 at home: still out
      {second_leg, false, {kThem, kUs, 2, 2}, CupVerdict::Out, true, kOut},
      {second_leg, false, {kThem, kUs, 0, 1}, CupVerdict::Through, false, ""},
      {home_final, true, {kUs, kThem, 3, 1}, CupVerdict::Through, false, kWonFinal},
      {home_final, true, {kUs, kThem, 0, 0}, CupVerdict::Out, true, kLostFinal},
      {home_final, true, {kUs, kThem, 1, 4}, CupVerdict::Out, false, kLostFinal},
      {away_final, true, {kThem, kUs, 0, 2}, CupVerdict::Through, false, ""},
      {away_final, true, {kThem, kUs, 1, 0}, CupVerdict::Out, false, kOut},
      {away_final, true, {kThem, kUs, 3, 3}, CupVerdict::Out, true, kOut},
      {fa_away, false, {kThem, kUs, 1, 1}, CupVerdict::Out, true, kOut},
  };
  for (const auto& c : cases) {
    const season::CupOutcome o = season::judge_cup_game(c.game, c.final, c.played);
    const std::string label = std::to_string(c.game.game) + ": " + std::to_string(c.played.home_goals) + "-" +
                              std::to_string(c.played.away_goals);
    EXPECT_EQ(o.verdict, c.verdict) << label;
    EXPECT_EQ(o.opponent_goal, c.opponent_goal) << label;
    // Wrapped in a string so that the texts are compared and an empty message equals "".
    EXPECT_EQ(std::string(o.message), c.message) << label;
  }
}

// Plays game `k` of a cup with a fresh random state, the managed club in every cup.
class CupGames : public ::testing::Test {
 protected:
  // One rig serves every game of a test, up to 400 of them in the largest loop (5 cases of 80
  // seeds), and takes its input from this one script.
  CupGames() : s_(season_test::clicks(2000)) {}
  void start(Cup cup, int k, uint16_t seed) {
    // 0xFC sets the upper six bits and clears the lower two, so a flag cleared by an earlier
    // defeat is back for the next game.
    s_.w().competition_flags() = 0xFC;
    // With the lists emptied, the next score lands in the first slot of its list even when k is 7,
    // and the tests read it there.
    season::reset_cup_results(s_.g());
    season::cup_game_index(s_.g(), cup) = static_cast<uint16_t>(k);
    s_.g().random_state = seed;
    // Starts as true so that finding it false afterwards proves a game was played, and finding it
    // true proves none was.
    s_.g().season.no_game_for_manager = true;
  }
  // Nonzero while the club is still in the cup; going out clears the flag.
  uint8_t bit(Cup cup) { return s_.w().competition_flags() & season::cup_info(cup).flag; }
  bool shows(const std::string& text) { return s_.rig().page_shows(display::ega::kCompositionPage, text); }
  season_test::SeasonRig s_;
};

// Plays five deciding games, at home and away, with 80 seeds each, and checks that the flag, the
// messages, the score card, the stored score and the game index agree with one another.
TEST_F(CupGames, OnlyAWinInTheDecidingGameGoesThroughAndADrawShowsAGoalMore) {
  const struct {
    Cup cup;
    int entry;
    const char* win_message;   // nullptr: a win prints nothing
    const char* lose_message;
  } cases[] = {
      {Cup::LeagueCup, 0, nullptr, kOut},       {Cup::LeagueCup, 2, nullptr, kOut},
      {Cup::LeagueCup, 7, kWonFinal, kLostFinal}, {Cup::UefaCup, 13, nullptr, kOut},
      {Cup::FaCup, 1, nullptr, kOut},
  };
  for (const auto& c : cases) {
    const season::CupGame game = entry(c.cup, c.entry);
    const bool away = game.venue == season::kAway;
    int wins = 0, draws = 0, defeats = 0;
    for (uint16_t seed = 1; seed <= 80; ++seed) {
      start(c.cup, c.entry, seed);
      season::play_cup_game(s_.g(), c.cup);
      const std::string label = std::to_string(game.game) + " seed " + std::to_string(seed);
      // The first pair of the round holds the managed club's own game, with the goals as kept
      // after the verdict.
      const FixturePair& pair = s_.g().season.round_results[0];
      const int ours = away ? pair.away_goals : pair.home_goals;
      const int theirs = away ? pair.home_goals : pair.away_goals;
      const int result = s_.g().season.match.result;
      ASSERT_FALSE(s_.g().season.no_game_for_manager) << label;
      // Opponents are stored in a row from the cup's base, one for each round: round 1 meets the
      // club at the base, and both legs of round 2 meet the club at base + 1.
      EXPECT_EQ(away ? pair.home : pair.away, data::ClubIndex(s_.w().cup_base(season::cup_info(c.cup).base) + game.round - 1));
      EXPECT_TRUE(shows(season::cup_heading(c.cup, c.entry))) << label;
      // match.result is seen from the home side: 1 a home win, 2 a draw, 3 an away win. It still
      // says 2 for a draw after the kept score has gained the opponent's extra goal, so a 1-1 is
      // kept as 1-2 when the managed club is at home.
      const bool won = result == (away ? 3 : 1);
      if (won) {
        ++wins;
        EXPECT_NE(bit(c.cup), 0) << label;
        EXPECT_GT(ours, theirs) << label;
        EXPECT_FALSE(shows(kOut) || shows(kLostFinal)) << label;
        // The comparison works both ways: the home final must show the message on a win, and the
        // other cases must not show it.
        EXPECT_EQ(shows(kWonFinal), c.win_message != nullptr) << label;
      } else {
        ++(result == 2 ? draws : defeats);
        EXPECT_EQ(bit(c.cup), 0) << label;
        if (result == 2) {
          EXPECT_EQ(theirs, ours + 1) << label;
        } else {
          EXPECT_GT(theirs, ours) << label;
        }
        EXPECT_TRUE(shows(c.lose_message)) << label;
        EXPECT_FALSE(shows(kWonFinal)) << label;
      }
      // The card shows the score as kept, opponent's extra goal included.
      EXPECT_EQ(s_.text_at(32, 60, 1), std::to_string(pair.home_goals)) << label;
      // One cell is read for each side, so this holds for scores of up to nine goals.
      EXPECT_EQ(s_.text_at(40, 60, 1), std::to_string(pair.away_goals)) << label;
      const std::size_t list = data::cup_list_offset(season::cup_info(c.cup).list);
      // A stored score takes two bytes, home goals first, whichever side the managed club is on.
      EXPECT_EQ(s_.w().byte(list), pair.home_goals) << label;
      EXPECT_EQ(s_.w().byte(list + 1), pair.away_goals) << label;
      // One game moves the end of the list on by its two bytes.
      EXPECT_EQ(s_.w().cup_result_end(season::cup_info(c.cup).list), list + 2) << label;
      // The index moves on after a defeat as well, so it counts games passed and not rounds
      // survived.
      EXPECT_EQ(season::cup_game_index(s_.g(), c.cup), c.entry + 1) << label;
    }
    // Without these counts the loop could pass although one of the three results never came up.
    EXPECT_GT(wins, 0) << c.entry;
    EXPECT_GT(draws, 0) << c.entry;
    EXPECT_GT(defeats, 0) << c.entry;
  }
}

// Plays both legs of League Cup round 2 in a row and shows that a lead or deficit from the first
// has no say in who goes through.
TEST_F(CupGames, TheFirstLegDecidesNothingAndTheSecondAloneDecidesTheRound) {
  int first_leg_won_then_out = 0, first_leg_lost_then_through = 0;
  for (uint16_t seed = 1; seed <= 150; ++seed) {
    start(Cup::LeagueCup, 1, seed);
    season::play_cup_game(s_.g(), Cup::LeagueCup);
    const FixturePair first = s_.g().season.round_results[0];
    ASSERT_NE(bit(Cup::LeagueCup), 0) << seed;
    EXPECT_FALSE(shows(kOut)) << seed;
    // A drawn first leg gets no extra goal, so the kept score equals the match score.
    EXPECT_EQ(first.home_goals, s_.g().season.match.home_goals);
    EXPECT_EQ(first.away_goals, s_.g().season.match.away_goals);
    // No start in between: the index has moved from 1 to 2 by itself, and the random state runs on
    // from the first leg.
    season::play_cup_game(s_.g(), Cup::LeagueCup);
    const FixturePair second = s_.g().season.round_results[0];
    // The managed club is away in the second leg. A draw counts as out here too, since 1-1 is kept
    // as 2-1.
    const bool through = second.away_goals > second.home_goals;
    EXPECT_EQ(bit(Cup::LeagueCup) != 0, through) << seed;
    first_leg_won_then_out += first.home_goals > first.away_goals && !through;
    first_leg_lost_then_through += first.home_goals < first.away_goals && through;
    // Both legs are kept in order.
    const std::size_t list = data::cup_list_offset(data::kLeagueCupList);
    // The low byte holds the home goals and the high byte the away goals: 3-1 is 3 + 256 = 259.
    EXPECT_EQ(s_.w().word(list), first.home_goals | first.away_goals << 8);
    EXPECT_EQ(s_.w().word(list + 2), second.home_goals | second.away_goals << 8);
  }
  // Both upsets must turn up among the seeds, otherwise a rule that added up the legs could pass
  // unnoticed.
  EXPECT_GT(first_leg_won_then_out, 0);
  EXPECT_GT(first_leg_lost_then_through, 0);
}

// An opponent's strength is either its squad's own or a random one between the cup's floor and 99.
// The FA Cup entries 0 and 2 are home games and keep the squad's own; entry 1 is away and does
// not.
TEST_F(CupGames, OnlyTheFaCupsHomeGamesKeepTheOpponentsOwnStrength) {
  const struct {
    Cup cup;
    int entry;
    uint16_t floor;  // 0: the opponent's own strength
  } cases[] = {
      {Cup::FaCup, 0, 0},       {Cup::FaCup, 2, 0},    {Cup::FaCup, 1, 50},       {Cup::LeagueCup, 0, 50},
      {Cup::LeagueCup, 2, 50}, {Cup::UefaCup, 0, 60}, {Cup::EfaCup, 8, 60}, {Cup::EuropeanCup, 3, 60},
  };
  for (const auto& c : cases) {
    const season::CupGame game = entry(c.cup, c.entry);
    const bool away = game.venue == season::kAway;
    std::set<uint16_t> strengths;
    for (uint16_t seed = 1; seed <= 40; ++seed) {
      start(c.cup, c.entry, seed);
      const data::ClubIndex opponent(s_.w().cup_base(season::cup_info(c.cup).base) + game.round - 1);
      // Both strengths are taken before the game, so nothing the game does to the squads can shift
      // the expected values.
      const uint16_t own = squad::team_strength(s_.g(), opponent);
      const uint16_t managed = squad::team_strength(s_.g(), data::ClubIndex(0));
      // Floors start at 50, so an own strength of 50 or more could pass for a drawn one.
      ASSERT_LT(own, 50) << "the opponent's own strength must tell itself apart from a random one";
      season::play_cup_game(s_.g(), c.cup);
      const data::MatchRecord& m = s_.g().season.match;
      const uint16_t theirs = away ? m.home_strength : m.away_strength;
      EXPECT_EQ(away ? m.away_strength : m.home_strength, managed);
      // The floor is set from the cup's table even in the FA Cup's home games, where it is not
      // applied to the opponent.
      EXPECT_EQ(s_.g().season.strength_floor, season::cup_info(c.cup).strength_floor);
      if (c.floor == 0) {
        EXPECT_EQ(theirs, own) << game.game;
      } else {
        EXPECT_GE(theirs, c.floor) << game.game;
        EXPECT_LE(theirs, 99) << game.game;
      }
      strengths.insert(theirs);
    }
    if (c.floor != 0) {
      // Ten different values in 40 games show that the strength is drawn anew and not fixed at the
      // floor.
      EXPECT_GE(strengths.size(), 10u) << game.game;
    }
  }
}

// Draws below the floor are repeated, and they depend on the clock as well as on the random state.
// If the clock stood still during the repeats, play_cup_game would not return, so a failure here
// may show as a hang.
TEST_F(CupGames, AStrengthDrawCaughtInACycleEndsOnceTheClockMoves) {
  // From state 11008 with the clock at 122 ticks every percent drawn is below the
  // UEFA cup's floor of 60 while the clock stands still.
  start(Cup::UefaCup, 0, 11008);
  test::set_tick_count(s_.rig().machine(), 122);
  const bool away = entry(Cup::UefaCup, 0).venue == season::kAway;
  season::play_cup_game(s_.g(), Cup::UefaCup);
  const data::MatchRecord& m = s_.g().season.match;
  EXPECT_GE(away ? m.home_strength : m.away_strength, 60);
  EXPECT_GT(s_.rig().machine().tick_count(), 122u);
}

TEST_F(CupGames, ACupTheClubIsNotInPlaysNothing) {
  // Index 3 is used so that an index left alone can be told from one reset to 0.
  start(Cup::UefaCup, 3, 1);
  s_.w().competition_flags() = data::kLeagueCupFlag | data::kFaCupFlag;
  // An unchanged random state shows that not even a single draw was made for the skipped game.
  const uint16_t random = s_.g().random_state;
  season::play_cup_game(s_.g(), Cup::UefaCup);
  EXPECT_TRUE(s_.g().season.no_game_for_manager);
  EXPECT_EQ(season::cup_game_index(s_.g(), Cup::UefaCup), 3);
  EXPECT_EQ(s_.g().random_state, random);
  EXPECT_EQ(s_.w().word(data::cup_list_offset(data::kUefaCupList)), data::kNotPlayed);
}

// The stored end offset is checked against the list's own bounds before a score is written. The
// score is dropped and the bad offset stays as it was, but the game still counts as played and the
// index moves on.
TEST_F(CupGames, ADamagedResultEndWritesNothingOutsideItsList) {
  start(Cup::FaCup, 0, 7);
  const std::size_t league_list = data::cup_list_offset(data::kLeagueCupList);
  s_.w().cup_result_end(data::kFaCupList) = static_cast<uint16_t>(league_list);  // points into the next list
  season::play_cup_game(s_.g(), Cup::FaCup);
  EXPECT_EQ(s_.w().word(league_list), data::kNotPlayed);
  EXPECT_EQ(s_.w().cup_result_end(data::kFaCupList), league_list);
  EXPECT_EQ(season::cup_game_index(s_.g(), Cup::FaCup), 1);
}

// The managed club is the home side, so result 3 is its defeat; a win or a draw leaves the flag
// set.
TEST_F(CupGames, TheCharityShieldIsLostOnlyByADefeat) {
  int draws = 0, defeats = 0;
  s_.w().charity_opponent() = data::ClubIndex(4);
  for (uint16_t seed = 1; seed <= 80; ++seed) {
    start(Cup::LeagueCup, 0, seed);
    // Added after start, which assigns the whole flag byte.
    s_.w().competition_flags() |= data::kCharityShieldFlag;
    season::play_charity_shield(s_.g());
    const data::MatchRecord& m = s_.g().season.match;
    const FixturePair& pair = s_.g().season.round_results[0];
    EXPECT_FALSE(s_.g().season.no_game_for_manager);
    EXPECT_EQ(pair.home, data::ClubIndex(0));
    EXPECT_EQ(pair.away, data::ClubIndex(4));
    EXPECT_EQ(pair.home_goals, m.home_goals);  // no goal is added for a draw
    EXPECT_EQ(pair.away_goals, m.away_goals);
    EXPECT_EQ((s_.w().competition_flags() & data::kCharityShieldFlag) != 0, m.result != 3) << seed;
    EXPECT_TRUE(shows("CHARITY SHIELD GAME BETWEEN:"));
    draws += m.result == 2;
    defeats += m.result == 3;
  }
  EXPECT_GT(draws, 0);
  EXPECT_GT(defeats, 0);
  // Without the bit there is no game.
  start(Cup::LeagueCup, 0, 1);
  s_.w().competition_flags() = data::kLeagueCupFlag;
  season::play_charity_shield(s_.g());
  EXPECT_TRUE(s_.g().season.no_game_for_manager);
}

// The opponent is the club in first place, unless that is the managed club, which then meets the
// second. Club 0 is the managed club in each case.
TEST_F(CupGames, TheCharityOpponentIsTheChampionOrTheRunnerUp) {
  const struct {
    int managed_position;
    int champion, runner_up;
    int expected;
  } cases[] = {{1, 0, 7, 7}, {2, 7, 0, 7}, {9, 12, 3, 12}};
  for (const auto& c : cases) {
    // Every club is first put in place 20 so that no position left from an earlier case makes a
    // second champion or runner-up.
    for (int club = 0; club < 20; ++club) s_.w().club(data::ClubIndex(club)).league_position() = 20;
    s_.w().club(data::ClubIndex(0)).league_position() = static_cast<uint16_t>(c.managed_position);
    s_.w().club(data::ClubIndex(c.champion)).league_position() = 1;
    s_.w().club(data::ClubIndex(c.runner_up)).league_position() = 2;
    season::choose_charity_opponent(s_.g());
    EXPECT_EQ(s_.w().charity_opponent(), data::ClubIndex(c.expected)) << c.managed_position;
  }
}

}  // namespace
