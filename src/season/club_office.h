#pragma once
// The club office: its page and its buttons, from the finances to the contract talks.

#include "shell/screens.h"

namespace season {

extern const shell::ScreenDescriptor kClubOfficeScreen;

}  // namespace season
