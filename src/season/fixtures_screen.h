#pragma once
// The fixtures screen (forthcoming games and the three tables) and the cup venues screen.

#include "season/cups.h"
#include "shell/screens.h"

namespace season {

extern const shell::ScreenDescriptor kFixturesScreen;
extern const shell::ScreenDescriptor kCupVenuesScreen;

// The next ten games of the managed club, league and the cups it is still in.
shell::ScreenResult show_forthcoming_games(game::Game& g);
// One cup's games, their venues and opponents, and the scores of those played.
shell::ScreenResult show_cup_games(game::Game& g, Cup cup);

}  // namespace season
