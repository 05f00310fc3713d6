#pragma once
// Keeping one game on disk: saving and loading GAME.DAT.

#include "game/game.h"

namespace saves {

inline constexpr const char* kGameFileName = "GAME.DAT";

// The main menu's save and load buttons.
void save_game(game::Game& g);
void load_game(game::Game& g);

}  // namespace saves
