#pragma once
// The outermost screen and the game's top loop: a new game, then the main menu until
// the manager quits, a restart starting over from a new game.

#include "game/game.h"
#include "shell/screens.h"

namespace program {

extern const shell::ScreenDescriptor kMainMenu;

void draw_main_menu(game::Game& g);
// The main menu's NEW GAME, and the start of every game: the club choice, once a
// touched game has been given up.
void start_new_game(game::Game& g);
// A new game and the main menu, until the manager quits.
void run_game(game::Game& g);

}  // namespace program
