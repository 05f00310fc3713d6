#pragma once
// The loan screen of the club office: the loan raised or repaid by a chosen amount.

#include <cstdint>

#include "game/game.h"
#include "shell/screens.h"

namespace season {

shell::ScreenResult loan_screen(game::Game& g);
// The loan screen's chooser: 0 up to amount_limit in steps of 10 and 50 thousand.
uint16_t choose_amount(game::Game& g);

}  // namespace season
