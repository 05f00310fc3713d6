#pragma once
// The outermost screen and its quit question.

#include "shell/screens.h"

namespace shell {

extern const ScreenDescriptor kMainMenu;

void draw_main_menu(game::Game& g);

}  // namespace shell
