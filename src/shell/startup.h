#pragma once
// Start-up, the restart that every new game begins with, and shutdown.

#include "game/game.h"

namespace shell {

// Thrown to abandon every open screen and start a new game (the sacking paths).
struct Restart {};
[[noreturn]] void restart_game();

// Checks the machine, loads the files, takes over the keyboard. Returns false when
// the machine cannot run the game (the process has been told to end).
void start_up(game::Game& g);
// A new game and the main menu, until the manager quits.
void run_game(game::Game& g);
void shut_down(game::Game& g);

}  // namespace shell
