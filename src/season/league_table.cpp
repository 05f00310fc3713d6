/*
 * Builds the league's fixture table and keeps its standings, which are words inside the world's
 * club block. Fixtures take two steps: built_in_fixtures fills each set from nineteen constant
 * ones, then build_return_sets exchanges the sides in the second half. The standings are reached
 * through table_cell, which turns a table, a club and a column into one word. rank_clubs derives
 * the full table, the points and the league positions from the home and away rows, so those must
 * be up to date before it runs.
 */
#include "season/league_table.h"

#include <algorithm>

namespace season {

namespace {

constexpr int kClubs = data::kFirstDivision;
// Must equal the number of TableColumn values: rank_clubs casts each number below it to a column,
// and table_cell uses it as the row width.
constexpr int kColumns = 8;
constexpr std::size_t kTableBytes = kClubs * kColumns * 2;

// The first nineteen sets: every pairing of two clubs once.
// By club number.
constexpr uint8_t kFirstHalf[19][kPairsPerSet][2] = {
    {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}, {19, 20}},
    {{1, 4}, {3, 6}, {5, 8}, {7, 10}, {9, 12}, {11, 14}, {13, 16}, {15, 18}, {17, 20}, {19, 2}},
    {{1, 6}, {3, 8}, {5, 10}, {7, 12}, {9, 14}, {11, 16}, {13, 18}, {15, 20}, {17, 2}, {19, 4}},
    {{1, 8}, {3, 10}, {5, 12}, {7, 14}, {9, 16}, {11, 18}, {13, 20}, {15, 2}, {17, 4}, {19, 6}},
    {{1, 10}, {3, 12}, {5, 14}, {7, 16}, {9, 18}, {11, 20}, {13, 2}, {15, 4}, {17, 6}, {19, 8}},
    {{1, 12}, {3, 14}, {5, 16}, {7, 18}, {9, 20}, {11, 2}, {13, 4}, {15, 6}, {17, 8}, {19, 10}},
    {{1, 14}, {3, 16}, {5, 18}, {7, 20}, {9, 2}, {11, 4}, {13, 6}, {15, 8}, {17, 10}, {19, 12}},
    {{1, 16}, {3, 18}, {5, 20}, {7, 2}, {9, 4}, {11, 6}, {13, 8}, {15, 10}, {17, 12}, {19, 14}},
    {{1, 18}, {3, 20}, {5, 2}, {7, 4}, {9, 6}, {11, 8}, {13, 10}, {15, 12}, {17, 14}, {19, 16}},
    {{1, 20}, {3, 2}, {5, 4}, {7, 6}, {9, 8}, {11, 10}, {13, 12}, {15, 14}, {17, 16}, {19, 18}},
    // Sets 11-19 pair the odd-numbered clubs among themselves and the even-numbered
    // ones likewise, one full round of each group per set (club 1 always at home,
    // club 20 always away), so that the nineteen sets hold every pairing exactly once.
    {{1, 3}, {5, 19}, {17, 7}, {9, 15}, {13, 11}, {2, 20}, {4, 18}, {16, 6}, {8, 14}, {12, 10}},
    {{1, 5}, {7, 3}, {19, 9}, {11, 17}, {15, 13}, {4, 20}, {6, 2}, {18, 8}, {10, 16}, {14, 12}},
    {{1, 7}, {9, 5}, {3, 11}, {13, 19}, {17, 15}, {6, 20}, {8, 4}, {2, 10}, {12, 18}, {16, 14}},
    {{1, 9}, {11, 7}, {5, 13}, {15, 3}, {19, 17}, {8, 20}, {10, 6}, {4, 12}, {14, 2}, {18, 16}},
    {{1, 11}, {13, 9}, {7, 15}, {17, 5}, {3, 19}, {10, 20}, {12, 8}, {6, 14}, {16, 4}, {2, 18}},
    {{1, 13}, {15, 11}, {9, 17}, {19, 7}, {5, 3}, {12, 20}, {14, 10}, {8, 16}, {18, 6}, {4, 2}},
    {{1, 15}, {17, 13}, {11, 19}, {3, 9}, {7, 5}, {14, 20}, {16, 12}, {10, 18}, {2, 8}, {6, 4}},
    {{1, 17}, {19, 15}, {13, 3}, {5, 11}, {9, 7}, {16, 20}, {18, 14}, {12, 2}, {4, 10}, {8, 6}},
    {{1, 19}, {3, 17}, {15, 5}, {7, 13}, {11, 9}, {18, 20}, {2, 16}, {14, 4}, {6, 12}, {10, 8}},
};

std::size_t table_offset(Table t) {
  switch (t) {
    case Table::Home: return data::at::kHomeTable;
    case Table::Away: return data::at::kAwayTable;
    case Table::Full: break;
  }
  return data::at::kFullTable;
}

// The club travels with its two sort keys, so that its position can be written back once the list
// is in order.
struct Entry {
  int16_t points;
  int16_t goal_difference;
  data::ClubIndex club;
};

}  // namespace

FixtureTable built_in_fixtures() {
  FixtureTable table{};
  for (int s = 0; s < kFixtureSets; ++s) {
    for (int p = 0; p < kPairsPerSet; ++p) {
      // The remainder wraps the second half onto the first: set 25 (s = 24) reads row 5, the same
      // pairs as set 6.
      const auto& pair = kFirstHalf[s % 19][p];
      table[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)] = {data::ClubNumber(pair[0]), data::ClubNumber(pair[1])};
    }
  }
  return table;
}

void build_return_sets(FixtureTable& table) {
  // Index 19 is set 20. The exchange undoes itself, so a second call on the same table would turn
  // the return games back into copies.
  for (int s = 19; s < kFixtureSets; ++s) {
    for (auto& pair : table[static_cast<std::size_t>(s)]) std::swap(pair[0], pair[1]);
  }
}

data::Word table_cell(game::Game& g, Table table, data::ClubIndex club, TableColumn column) {
  // Cells are two bytes wide and stored row by row: club index 2, kDrawn gives (2 * 8 + 2) * 2 =
  // 36 bytes past the table's start. The returned Word can be assigned to, which is how rank_clubs
  // writes.
  return g.world.word(table_offset(table) + static_cast<std::size_t>((club.value * kColumns + column) * 2));
}

void clear_league_tables(game::Game& g) {
  // One fill clears all three tables, which relies on them lying back to back with the home table
  // first.
  std::fill_n(&g.world.club_block[data::at::kHomeTable], 3 * kTableBytes, 0);
}

void rank_clubs(game::Game& g) {
  for (const data::ClubIndex c : data::first_division()) {
    // All eight columns are added, points and goal difference too; those two sums are only
    // provisional and are overwritten in the full table below.
    for (int col = 0; col < kColumns; ++col) {
      const auto column = static_cast<TableColumn>(col);
      table_cell(g, Table::Full, c, column) =
          static_cast<uint16_t>(table_cell(g, Table::Home, c, column) + table_cell(g, Table::Away, c, column));
    }
  }
  Entry list[kClubs];
  for (const data::ClubIndex c : data::first_division()) {
    // Ten wins and five draws give 35. The same total goes into all three tables, so the points in
    // a home or away row are those of the whole season, not of that half.
    const auto points = static_cast<uint16_t>(3 * table_cell(g, Table::Full, c, kWon) + table_cell(g, Table::Full, c, kDrawn));
    for (Table t : {Table::Full, Table::Home, Table::Away}) table_cell(g, t, c, kPoints) = points;
    const auto difference = static_cast<uint16_t>(table_cell(g, Table::Full, c, kGoalsFor) - table_cell(g, Table::Full, c, kGoalsAgainst));
    table_cell(g, Table::Full, c, kGoalDifference) = difference;
    // Points compare unsigned, the goal difference signed.
    list[c.value] = {static_cast<int16_t>(points), static_cast<int16_t>(difference), c};
  }
  // A bubble sort, best club first. Clubs change places only when the lower one is strictly
  // better, so those level on points and goal difference stay in club index order.
  for (int pass = 0; pass < kClubs - 1; ++pass) {
    for (int i = 0; i < kClubs - 1; ++i) {
      const Entry& upper = list[i];
      const Entry& lower = list[i + 1];
      const bool swap = static_cast<uint16_t>(upper.points) < static_cast<uint16_t>(lower.points) ||
                        (upper.points == lower.points && upper.goal_difference < lower.goal_difference);
      if (swap) std::swap(list[i], list[i + 1]);
    }
  }
  for (int k = 0; k < kClubs; ++k) g.world.club(list[k].club).league_position() = static_cast<uint16_t>(k + 1);
}

}  // namespace season
