#pragma once
// Start-up, the restart that every new game begins with, and shutdown.

#include "game/game.h"

namespace shell {

// Thrown to abandon every open screen and start a new game (the sacking paths); the
// game's top loop catches it.
struct Restart {};
[[noreturn]] void restart_game();

// Checks the machine (ending the process when it cannot run the game) and loads the
// files; the title is on the screen.
void start_up(game::Game& g);
// The title stays up a while; then the game's keyboard routine goes in and the menus'
// background replaces the title.
void finish_start_up(game::Game& g);
void shut_down(game::Game& g);

}  // namespace shell
