#pragma once
// The five cups: the fixed run of games of each, its opponents and the texts that name it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/game.h"
#include "season/cups.h"

namespace season {

// The five cups by calendar code order.
enum class Cup : int { LeagueCup, UefaCup, EfaCup, EuropeanCup, FaCup };

// Where a cup game is played, seen from the managed club.
enum Venue : uint8_t {
  kSingleHome = 0,  // one game at home
  kFirstLegHome = 1,
  kAway = 2,  // the second leg, or one game away
};

// One game of a cup's table; `game` is its number in the season's calendar.
struct CupGame {
  uint8_t round;  // 1 = first round
  uint8_t venue;
  uint8_t leg;    // 0 for a single game
  uint8_t game;
};

// Everything fixed about one cup.
struct CupInfo {
  uint8_t flag;  // its competition_flags bit
  CupBase base;
  data::CupList list;
  int index_word;  // which cup_game_index word counts its games
  uint8_t last_round;
  uint16_t strength_floor;
  std::string_view name;         // the first piece of its headings
  std::string_view forthcoming;  // its name in the forthcoming games list
  std::string_view title;        // the heading of its cup venues list
  std::span<const CupGame> games;
};

const CupInfo& cup_info(Cup cup);

// The heading of one game of the cup: "LEAGUE CUP ROUND 2, LEG 1".
std::string cup_heading(Cup cup, int entry);

// The club met in a round, or nothing when the draw (a damaged saved game) names a
// club outside the table or the managed club itself.
std::optional<data::ClubIndex> cup_opponent(game::Game& g, Cup cup, int round);

// The cup_game_index word of the cup.
data::Word cup_game_index(game::Game& g, Cup cup);
// Game `index` of the cup's table, or nothing past its last game.
std::optional<CupGame> cup_game_at(Cup cup, uint16_t index);

}  // namespace season
