// One league round: the ten games of a fixture set, the tables, the ten cards.

#include "season/league_round.h"

#include <array>
#include <utility>

#include "data/world.h"
#include "match/match.h"
#include "season/result_card.h"
#include "season/simulate.h"
#include "shell/screens.h"
#include "text/layout.h"
#include "text/script.h"

namespace season {

namespace {

constexpr int kHeadingX = 2;
constexpr int kHeadingRow = 33;
constexpr int kRoundNumberX = 4;
constexpr int kRoundNumberRow = 150;

using data::kAwayWin, data::kDraw, data::kHomeWin;

// Reads the club indexes of the match, so prepare_match must have filled them first.
bool plays_in(game::Game& g, const data::MatchRecord& match) {
  const data::ClubIndex managed = g.world.managed_club();
  return match.home == managed || match.away == managed;
}

// Plays game k of the set; numbers holds the home and then the away club number. prepare_match
// fills g.season.match and the clubs of the pair, and either the match view or the simulation
// supplies the result.
void play_game(game::Game& g, int k, const std::array<data::ClubNumber, 2>& numbers) {
  season::FixturePair& pair = g.season.round_results[static_cast<std::size_t>(k)];
  prepare_match(g, numbers[0], numbers[1], pair);
  if (plays_in(g, g.season.match)) {
    // Remembered so that play_league_round can move this game to the front.
    g.season.manager_pair = k;
    if (g.season.watch_game == 1) match::match_view(g, g.season.match);
    else simulate_result(g);
  } else {
    simulate_result(g);
  }
  // g.season.match is used again for the next game, so the score is kept in the pair for the
  // cards.
  pair.home_goals = g.season.match.home_goals;
  pair.away_goals = g.season.match.away_goals;
  record_league_result(g, g.season.match);
}

// The cell is a handle on the stored word: it is passed by value, yet the addition changes the
// table.
void add(data::Word cell, int v) { cell += v; }

// Each comparison adds 1 or 0, so one of won, drawn and lost rises. A 2-1 home win adds 1 played,
// 1 won, 2 goals for and 1 against. Points are left to rank_clubs.
void record_home(game::Game& g, const data::MatchRecord& match) {
  add(table_cell(g, Table::Home, match.home, kPlayed), 1);
  add(table_cell(g, Table::Home, match.home, kWon), match.result == kHomeWin);
  add(table_cell(g, Table::Home, match.home, kDrawn), match.result == kDraw);
  add(table_cell(g, Table::Home, match.home, kLost), match.result == kAwayWin);
  add(table_cell(g, Table::Home, match.home, kGoalsFor), match.home_goals);
  add(table_cell(g, Table::Home, match.home, kGoalsAgainst), match.away_goals);
}

// The result code is seen from the home side, so a home win counts as lost here and the goals
// change places.
void record_away(game::Game& g, const data::MatchRecord& match) {
  add(table_cell(g, Table::Away, match.away, kPlayed), 1);
  add(table_cell(g, Table::Away, match.away, kLost), match.result == kHomeWin);
  add(table_cell(g, Table::Away, match.away, kDrawn), match.result == kDraw);
  add(table_cell(g, Table::Away, match.away, kWon), match.result == kAwayWin);
  add(table_cell(g, Table::Away, match.away, kGoalsFor), match.away_goals);
  add(table_cell(g, Table::Away, match.away, kGoalsAgainst), match.home_goals);
}

// More than display: show_result_card picks the scorers and credits their goals, so leaving out a
// card or showing it twice changes the players' records.
void show_cards(game::Game& g, uint16_t round) {
  shell::clear_text_area(g);
  text::Script heading;
  heading.at(kHeadingX, kHeadingRow)
      .text("LEAGUE GAME BETWEEN:")
      .at(kRoundNumberX, kRoundNumberRow)
      .text("GAME NO. ")
      .word_number(static_cast<uint16_t>(round + 1));
  for (const season::FixturePair& pair : g.season.round_results) show_result_card(g, pair, heading.bytes());
}

}  // namespace

// Sets 1-19 in order alternate with sets 20-38 in mixed order, and each set appears once. Entries
// count from 1.
const uint8_t kRoundOrder[kFixtureSets] = {1,  34, 2,  26, 3,  30, 4,  31, 5,  35, 6,  22, 7,  38, 8,  37, 9,  33, 10,
                                           23, 11, 24, 12, 36, 13, 29, 14, 25, 15, 21, 16, 32, 17, 28, 18, 27, 19, 20};

void play_league_round(game::Game& g) {
  g.season.no_game_for_manager = false;  // every club plays every round
  uint16_t round = g.world.league_round();
  if (round >= kFixtureSets) round = 0;  // only a damaged saved game holds a later round
  // Every set holds the managed club; should one not, its cards keep the fixture order.
  g.season.manager_pair = 0;
  // Round 1, the second of the season, reads 34 and so plays the set at index 33.
  const auto& set = g.league_fixtures[static_cast<std::size_t>(kRoundOrder[round] - 1)];
  for (int k = 0; k < kPairsPerSet; ++k) play_game(g, k, set[static_cast<std::size_t>(k)]);
  // Ranking waits until all ten results are in the home and away tables it builds on.
  rank_clubs(g);
  auto& results = g.season.round_results;
  // Entry 0 is the game book_game_finances reads, and its card is shown first. The swap must
  // follow the loop, which writes each game to its own place.
  std::swap(results[0], results[static_cast<std::size_t>(g.season.manager_pair)]);
  show_cards(g, round);
  // Round 37 is the last and is followed by 0.
  g.world.league_round() = static_cast<uint16_t>(round + 1 == kFixtureSets ? 0 : round + 1);
}

void record_league_result(game::Game& g, const data::MatchRecord& match) {
  // Only first-division clubs have table rows.
  if (data::in_first_division(match.home)) record_home(g, match);
  if (data::in_first_division(match.away)) record_away(g, match);
}

}  // namespace season
