#pragma once
// The league's fixture sets and its three tables.

#include <array>
#include <cstdint>

#include "game/game.h"

namespace season {

inline constexpr int kFixtureSets = 38;
inline constexpr int kPairsPerSet = 10;

using FixtureTable = season::LeagueFixtureTable;

// The table as built into the program: sets 20-38 are plain copies of sets 1-19.
FixtureTable built_in_fixtures();
// Start-up turns sets 20-38 into the return games: home and away exchanged.
void build_return_sets(FixtureTable& table);

// TableRow words.
enum TableColumn : int { kPlayed, kWon, kDrawn, kLost, kGoalsFor, kGoalsAgainst, kPoints, kGoalDifference };
enum class Table : int { Home, Away, Full };
// Rows are by club index: only first-division clubs have one.
data::Word table_cell(game::Game& g, Table table, data::ClubIndex club, TableColumn column);

void clear_league_tables(game::Game& g);
// Rebuilds the full table and the points, and every first-division league position.
void rank_clubs(game::Game& g);

}  // namespace season
