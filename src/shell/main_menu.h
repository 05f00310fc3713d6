#pragma once
// The outermost screen, its quit question and the change menu.

#include "shell/screens.h"

namespace shell {

extern const ScreenDescriptor kMainMenu;
extern const ScreenDescriptor kChangeMenu;

void draw_main_menu(game::Game& g);

}  // namespace shell
