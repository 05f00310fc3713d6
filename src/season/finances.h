#pragma once
// Money: the accounts of each game, the club office with its finances and loan screens.

#include <cstdint>

#include "data/money.h"
#include "game/game.h"
#include "shell/screens.h"

namespace season {

// GameAccounts words.
enum Account : int {
  kGateReceipt, kAdverts, kFood, kIncome, kWagesTotal, kGround, kPolice, kLoanInterest, kExpenses
};

// Books the manager's game (the first entry of round_results); may set money_ran_out.
void book_game_finances(game::Game& g);
shell::ScreenResult finances_screen(game::Game& g);
shell::ScreenResult loan_screen(game::Game& g);
// The loan screen's chooser: 0 up to amount_limit in steps of 10 and 50 thousand.
uint16_t choose_amount(game::Game& g);

extern const shell::ScreenDescriptor kClubOfficeScreen;

}  // namespace season
