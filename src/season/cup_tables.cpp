/*
 * Looks up a cup's games, headings and opponents. A Cup value selects a row of kCups, and that row
 * leads to the cup's game table and names the two saved words the lookups need, one for the draw
 * and one for the games counted. A game is then found from its position in the table and its
 * opponent from its round.
 */
#include "season/cup_tables.h"

namespace season {

namespace {

// Each entry's last number must be the place of this cup's code in kSeasonCalendar: the first
// three say 5, 13 and 19, where code 3 stands. Rounds 2 and 5 have two legs and so take two
// entries.
constexpr CupGame kLeagueCupGames[] = {
    {1, kSingleHome, 0, 5},  {2, kFirstLegHome, 1, 13}, {2, kAway, 2, 19},       {3, kSingleHome, 0, 26},
    {4, kSingleHome, 0, 40}, {5, kFirstLegHome, 1, 53}, {5, kAway, 2, 56},       {6, kSingleHome, 0, 65},
};

constexpr CupGame kUefaCupGames[] = {
    {1, kFirstLegHome, 1, 9},  {1, kAway, 2, 15}, {2, kFirstLegHome, 1, 21}, {2, kAway, 2, 27},
    {3, kFirstLegHome, 1, 32}, {3, kAway, 2, 35}, {4, kFirstLegHome, 1, 43}, {4, kAway, 2, 46},
    {5, kFirstLegHome, 1, 50}, {5, kAway, 2, 59}, {6, kFirstLegHome, 1, 68}, {6, kAway, 2, 73},
    {7, kFirstLegHome, 1, 80}, {7, kAway, 2, 82},
};

constexpr CupGame kEfaCupGames[] = {
    {1, kFirstLegHome, 1, 10}, {1, kAway, 2, 16}, {2, kFirstLegHome, 1, 22}, {2, kAway, 2, 28},
    {3, kFirstLegHome, 1, 51}, {3, kAway, 2, 60}, {4, kFirstLegHome, 1, 69}, {4, kAway, 2, 74},
    {5, kSingleHome, 0, 83},
};

constexpr CupGame kEuropeanCupGames[] = {
    {1, kFirstLegHome, 1, 11}, {1, kAway, 2, 17}, {2, kFirstLegHome, 1, 23}, {2, kAway, 2, 29},
    {3, kFirstLegHome, 1, 52}, {3, kAway, 2, 61}, {4, kFirstLegHome, 1, 70}, {4, kAway, 2, 75},
    {5, kSingleHome, 0, 84},
};

constexpr CupGame kFaCupGames[] = {
    {1, kSingleHome, 0, 37}, {2, kAway, 0, 45}, {3, kSingleHome, 0, 63}, {4, kAway, 0, 76}, {5, kSingleHome, 0, 81},
};

// cup_game_index words: league cup, FA cup, one no cup uses, European cup, EFA cup, UEFA cup.
const CupInfo kCups[] = {
    {data::kLeagueCupFlag, kLeagueCupBase, data::kLeagueCupList, 0, 6, 50, "LEAGUE CUP ", "  LEAGUE CUP", "LEAGUE CUP GAMES",
     kLeagueCupGames},
    {data::kUefaCupFlag, kUefaCupBase, data::kUefaCupList, 5, 7, 60, "UEFA CUP ", "   UEFA CUP", "UEFA CUP GAMES",
     kUefaCupGames},
    {data::kEfaCupFlag, kEfaCupBase, data::kEfaCupList, 4, 5, 60, "EFA CUP ", "   EFA CUP", "EUROPEAN FA CUP", kEfaCupGames},
    {data::kEuropeanCupFlag, kEuropeanCupBase, data::kEuropeanCupList, 3, 5, 60, "EUROPEAN CUP ", " EUROPEAN CUP",
     "EUROPEAN CUP", kEuropeanCupGames},
    {data::kFaCupFlag, kFaCupBase, data::kFaCupList, 1, 5, 50, "FA CUP ", "    FA CUP", "FA CUP GAMES", kFaCupGames},
};

char digit(int n) { return static_cast<char>('0' + n); }

// The FA cup counts its first two rounds from the third, as the whole competition does.
std::string early_round(Cup cup, int round) {
  if (cup == Cup::FaCup) return std::string(round == 1 ? "3RD " : "4TH ") + "ROUND ";
  return std::string("ROUND ") + digit(round);
}

// Counts back from the last round, so one round number reads differently by cup: round 5 is the
// final of the FA cup, the semi-final of the league cup and the quarter final of the UEFA cup.
std::string stage(Cup cup, int round) {
  const int last = cup_info(cup).last_round;
  if (round == last) return "FINAL";
  if (round == last - 1) return std::string("SEMI-") + "FINAL";
  if (round == last - 2) return "QUARTER FINAL";
  return early_round(cup, round);
}

}  // namespace

// The rows of kCups have to stand in the order of Cup, since the value is used directly as the row
// number.
const CupInfo& cup_info(Cup cup) { return kCups[static_cast<int>(cup)]; }

std::string cup_heading(Cup cup, int entry) {
  const CupGame game = cup_info(cup).games[static_cast<std::size_t>(entry)];
  std::string heading = std::string(cup_info(cup).name) + stage(cup, game.round);
  if (game.leg != 0) heading += std::string(", LEG ") + digit(game.leg);
  return heading;
}

// Both legs carry the same round number and so give the same club. With a base of 12, round 1
// meets club 12 and round 6 meets club 17.
std::optional<data::ClubIndex> cup_opponent(game::Game& g, Cup cup, int round) {
  // The draw keeps the index of the first round's opponent; each round meets the next club.
  const int index = g.world.cup_base(cup_info(cup).base) + round - 1;
  if (index >= data::kClubCount) return std::nullopt;
  const data::ClubIndex club(index);
  if (club == g.world.managed_club()) return std::nullopt;
  return club;
}

data::Word cup_game_index(game::Game& g, Cup cup) { return g.world.cup_game_index(cup_info(cup).index_word); }

std::optional<CupGame> cup_game_at(Cup cup, uint16_t index) {
  const auto games = cup_info(cup).games;
  // The league cup has eight entries, so index 7 is its final and index 8 gives nothing.
  if (index >= games.size()) return std::nullopt;
  return games[index];
}

}  // namespace season
