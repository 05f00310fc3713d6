#pragma once
// The season's working state, kept in game::Game: the calendar passes' values and the
// league's fixture sets. None of it is saved.

#include <array>
#include <cstdint>

#include "data/ids.h"
#include "data/match_record.h"

namespace season {

// One game as shown and kept: the two clubs and their goals.
struct FixturePair {
  data::ClubIndex home;
  data::ClubIndex away;
  uint8_t home_goals = 0;
  uint8_t away_goals = 0;
  bool operator==(const FixturePair&) const = default;
};

// How long a watched game lasts: the values of SeasonState::watch_length.
inline constexpr uint8_t kShortWatch = 2;
inline constexpr uint8_t kFullWatch = 0;

// Working values of the season's calendar passes.
struct SeasonState {
  bool no_game_for_manager = false;
  uint8_t watch_game = 0;    // 1: the manager's league game is watched in the match view
  uint8_t watch_length = kFullWatch;
  std::array<FixturePair, 10> round_results{};  // entry 0 is the cup and charity shield game
  int manager_pair = 0;
  data::MatchRecord match;
  uint16_t strength_floor = 0;  // lowest random strength of a cup opponent
  bool final_table_flag = false;
  std::array<data::PlayerRef, 10> scorer_lines{};  // five home, five away
  uint16_t amount_limit = 0;   // the loan screen's chooser
  uint16_t chosen_amount = 0;
  bool purchase_pending = false;  // a bought player's contract is being negotiated
};

// The league's 38 fixture sets of 10 pairs (home, away), by club number.
using LeagueFixtureTable = std::array<std::array<std::array<data::ClubNumber, 2>, 10>, 38>;

}  // namespace season
