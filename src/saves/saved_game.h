#pragma once
// Keeping one game on disk: saving and loading GAME.DAT.

#include "game/game.h"

namespace saves {

inline constexpr const char* kGameFileName = "GAME.DAT";

// The main menu's save and load buttons. True when the game in play and GAME.DAT are
// now the same game: it was written whole, or read whole and installed.
bool save_game(game::Game& g);
bool load_game(game::Game& g);

// The saved game's position numbers are this base plus a place in the club block; the
// base is the display's own, so each build writes and reads its own numbers.
uint16_t saved_game_base(pc::Adapter adapter);

}  // namespace saves
