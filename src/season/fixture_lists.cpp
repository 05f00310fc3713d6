/*
 * Prints two lists by joining the season calendar, the fixture sets and the cup tables with the
 * saved counters. show_forthcoming_games walks the calendar from the next game on and turns each
 * code into a line or skips it, moving its own copies of the league and cup counters as it goes.
 * show_cup_games prints a cup's whole table, finds the opponents from the draw and sets the scores
 * beside the same rows. Neither list changes the saved counters.
 */
#include "season/fixture_lists.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "season/cup_tables.h"
#include "season/hub.h"
#include "season/league_round.h"
#include "season/league_table.h"
#include "text/format.h"
#include "text/layout.h"
#include "text/script.h"

namespace season {

namespace {

enum CalendarCode : uint8_t { kCharityShieldGame = 1, kLeagueRoundGame = 2, kFirstCupCode = 3, kLastCupCode = 7 };
constexpr int kForthcomingLines = 10;
constexpr int kCups = 5;

// The club's record is itself a script: its name, then the zero byte behind it.
void print_club_at(game::Game& g, int x, int y, data::ClubIndex club) {
  text::set_text_position(g, x, y);
  text::draw_layout(g, g.world.club(club).image().first(data::kNameLength + 1));
}

// Only league games set the opponent; the charity shield and the cups leave it empty, and
// print_forthcoming then prints no name.
struct ForthcomingLine {
  std::string_view venue;
  std::string_view competition;
  std::optional<data::ClubIndex> opponent;
};

// The counters the list moves on as it walks the calendar, copies of the real ones.
struct Walk {
  uint16_t league_round;
  std::array<uint16_t, kCups> cup_index;
};

void print_forthcoming(game::Game& g, int k, uint16_t number, const ForthcomingLine& line) {
  const int row = 60 + 9 * k;
  text::draw_layout(g, text::Script()
                           .at(0, row)
                           .word_number(number)
                           .at(8, row)
                           .text(line.venue)
                           .at(22, row)
                           .text(line.competition)
                           .bytes());
  if (line.opponent) print_club_at(g, 52, row, *line.opponent);
}

ForthcomingLine league_line(game::Game& g, uint16_t round) {
  ForthcomingLine line{"", " LEAGUE GAME", std::nullopt};
  if (round >= kFixtureSets) return line;  // a damaged saved game
  const int set = kRoundOrder[round];
  if (set < 1 || set > kFixtureSets) return line;
  // The fixtures hold club numbers, so the managed club's index is converted before the search and
  // the opponent's number back after it. Set numbers count from 1 and the array from 0. The first
  // club of a pair is at home.
  const data::ClubNumber number = data::number_of(g.world.managed_club());
  for (const auto& pair : g.league_fixtures[static_cast<std::size_t>(set - 1)]) {
    if (pair[0] == number) return {"HOME", line.competition, data::index_of(pair[1])};
    if (pair[1] == number) return {"AWAY", line.competition, data::index_of(pair[0])};
  }
  return line;
}

// The cup's counter moves on only when a line is made. With the index at 1, the next league cup
// code gives the home leg of round 2 and the one after it the away leg, as if the club stayed in
// the cup throughout.
std::optional<ForthcomingLine> cup_line(game::Game& g, Cup cup, uint16_t& index) {
  const CupInfo& info = cup_info(cup);
  if ((g.world.competition_flags() & info.flag) == 0) return std::nullopt;
  const std::optional<CupGame> game = cup_game_at(cup, index);
  if (!game) return std::nullopt;
  ++index;
  return ForthcomingLine{game->venue == kAway ? "AWAY" : "HOME", info.forthcoming, std::nullopt};
}

std::optional<ForthcomingLine> forthcoming_line(game::Game& g, uint8_t code, Walk& walk) {
  if (code == kCharityShieldGame) {
    if ((g.world.competition_flags() & data::kCharityShieldFlag) == 0) return std::nullopt;
    return ForthcomingLine{"HOME", "CHARITY SHIELD", std::nullopt};
  }
  if (code == kLeagueRoundGame) {
    const ForthcomingLine line = league_line(g, walk.league_round);
    walk.league_round = static_cast<uint16_t>((walk.league_round + 1) % kFixtureSets);
    return line;
  }
  if (code >= kFirstCupCode && code <= kLastCupCode) {
    // Codes 3 to 7 stand in the order of Cup, so code 5 becomes 2, the EFA cup.
    const int cup = code - kFirstCupCode;
    return cup_line(g, static_cast<Cup>(cup), walk.cup_index[static_cast<std::size_t>(cup)]);
  }
  return std::nullopt;
}

std::string venue_entry(const CupGame& game) {
  const std::string number = text::format_decimal(game.game, 0);
  // One-digit game numbers get a space in front, which keeps the venues of games 5 and 13 in one
  // column.
  const std::string_view pad = number.size() < 2 ? " " : "";
  return std::string(pad) + number + "  " + (game.venue == kAway ? "AWAY" : "HOME");
}

void print_cup_results(game::Game& g, Cup cup) {
  const data::CupList list = cup_info(cup).list;
  const std::size_t start = data::cup_list_offset(list);
  for (int k = 0; k < data::kCupListGames[list]; ++k) {
    // Each result word holds two scores: the low byte goes to column 56 and the high byte to
    // column 62, so 258 prints as 2 and 1.
    const uint16_t result = g.world.word(start + 2 * static_cast<std::size_t>(k));
    // The first unplayed word ends the list, so results must be stored without gaps.
    if (result == data::kNotPlayed) return;
    const int row = 51 + 9 * k;
    text::draw_layout(g, text::Script()
                             .at(56, row)
                             .byte_number(static_cast<uint8_t>(result))
                             .at(62, row)
                             .byte_number(static_cast<uint8_t>(result >> 8))
                             .bytes());
  }
}

}  // namespace

shell::ScreenResult show_forthcoming_games(game::Game& g) {
  shell::clear_text_area(g);
  text::draw_layout(g, text::Script().at(2, 33).text("FORTHCOMING GAMES").bytes());
  Walk walk{g.world.league_round(), {}};
  for (int cup = 0; cup < kCups; ++cup) {
    walk.cup_index[static_cast<std::size_t>(cup)] = cup_game_index(g, static_cast<Cup>(cup));
  }
  int lines = 0;
  // Entry n of the calendar is game n + 1; a damaged game number past the end lists nothing.
  for (uint16_t n = g.world.game_number(); n < kSeasonGames && lines < kForthcomingLines; ++n) {
    const std::optional<ForthcomingLine> line = forthcoming_line(g, kSeasonCalendar[n], walk);
    // A skipped entry uses up no line but still counts in the printed game number.
    if (line) print_forthcoming(g, lines++, static_cast<uint16_t>(n + 1), *line);
  }
  return shell::kStay;
}

shell::ScreenResult show_cup_games(game::Game& g, Cup cup) {
  const CupInfo& info = cup_info(cup);
  shell::clear_text_area(g);
  if ((g.world.competition_flags() & info.flag) == 0) {
    text::print_centred(g, 60, "YOU ARE NOT IN THIS CUP");
    return shell::kStay;
  }
  text::draw_layout(
      g, text::Script().at(0, 24).text("GAME VENUE").at(2, 33).text("NO").at(24, 33).text(info.title).bytes());
  for (std::size_t k = 0; k < info.games.size(); ++k) {
    const int row = 51 + 9 * static_cast<int>(k);
    text::draw_layout(g, text::Script().at(2, row).text(venue_entry(info.games[k])).bytes());
    // Rounds not reached yet get their opponent too; when cup_opponent finds none, the place
    // beside the venue stays empty.
    if (const auto opponent = cup_opponent(g, cup, info.games[k].round)) print_club_at(g, 24, row, *opponent);
  }
  print_cup_results(g, cup);
  return shell::kStay;
}

}  // namespace season
