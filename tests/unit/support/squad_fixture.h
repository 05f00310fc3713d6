#pragma once
// Helpers for the squad and formation screens' tests: a managed squad of named
// players, the game's own input routine, and the text of a row of character cells.

#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "support/test_rig.h"

namespace test {

// The managed club (club 0, focused as the hub leaves it) gets `size` players,
// records 100 on, named "PLAYER 00", "PLAYER 01", ..., all AVAILABLE; the game
// takes over the input, ready for the script's clicks.
void give_managed_squad(game::Game& g, int size);
std::string player_name(int slot);
data::PlayerRecord squad_player(game::Game& g, int slot);

// The characters of the composition page's cells on pixel row `y`, columns
// `first` to `first + count - 1` (to column 38 by default), as read_cells reads them.
inline constexpr int kToTheEnd = -1;
std::string row_text(TestRig& rig, int y, int first = 0, int count = kToTheEnd);
// A 39-cell row holding each text at its column, blank elsewhere.
std::string row_of(std::vector<std::pair<int, std::string>> texts);
inline const std::string kBlankRow(39, ' ');
// Text rows 24, 33, ..., 177 that hold anything but blanks.
std::vector<int> written_rows(TestRig& rig);

}  // namespace test
