#pragma once
// The season hub and its calendar of 84 games.

#include <cstdint>

#include "game/game.h"
#include "shell/screens.h"

namespace season {

inline constexpr int kSeasonGames = 84;
// One calendar code per game number 1-84, then the end marker 8.
extern const uint8_t kSeasonCalendar[kSeasonGames + 1];

extern const shell::ScreenDescriptor kSeasonHub;

shell::ScreenResult play_next_game(game::Game& g);

}  // namespace season
