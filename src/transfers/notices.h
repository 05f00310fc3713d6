#pragma once
// The one-line messages of the market and the talks, and the click that ends them.

#include <string_view>

#include "game/game.h"
#include "shell/screens.h"
#include "text/layout.h"
#include "text/script.h"

namespace transfers {

inline void show_centred(game::Game& g, int row, std::string_view message) {
  text::draw_layout(g, text::Script().centred(row, message).bytes());
}

inline void wait_for_any_line(game::Game& g) { shell::wait_for_line(g, 1, shell::kTextLines); }

}  // namespace transfers
