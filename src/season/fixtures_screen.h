#pragma once
// The fixtures screen (forthcoming games and the three tables) and the cup venues screen.

#include "shell/screens.h"

namespace season {

extern const shell::ScreenDescriptor kFixturesScreen;
extern const shell::ScreenDescriptor kCupVenuesScreen;

}  // namespace season
