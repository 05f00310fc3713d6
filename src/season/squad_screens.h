#pragma once
// The hub's squad and formation screens: the squad's handlers under a top bar that
// comes back to the hub's page.

#include "shell/screens.h"

namespace season {

extern const shell::ScreenDescriptor kSquadScreen;
extern const shell::ScreenDescriptor kFormationScreen;

}  // namespace season
