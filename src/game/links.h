#pragma once
// What the lower layers of the game call in the layers above them. The program fills
// these in once, so that every layer is built only on the layers below it.

#include <array>

namespace game {

struct Game;
using Hook = void (*)(Game&);

struct Links {
  // The routines that layout scripts call by number (opcode 05).
  std::array<Hook, 16> script_routines{};
  // The main menu's buttons: the change menu, loading, saving, a new game (also
  // what every restart runs) and the season hub.
  Hook change_menu = nullptr;
  Hook load_game = nullptr;
  Hook save_game = nullptr;
  Hook new_game = nullptr;
  Hook season_hub = nullptr;
  // Start-up's last step: the league's fixture sets with their return games.
  Hook build_league_fixtures = nullptr;
};

}  // namespace game
