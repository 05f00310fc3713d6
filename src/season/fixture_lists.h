#pragma once
// The lists of the fixtures screens: the forthcoming games and each cup's games.

#include "game/game.h"
#include "season/cup_tables.h"
#include "shell/screens.h"

namespace season {

// The next ten games of the managed club, league and the cups it is still in.
shell::ScreenResult show_forthcoming_games(game::Game& g);
// One cup's games, their venues and opponents, and the scores of those played.
shell::ScreenResult show_cup_games(game::Game& g, Cup cup);

}  // namespace season
