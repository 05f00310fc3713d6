#pragma once
// Money: the accounts of each game and the finances screen of the club office.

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

}  // namespace season
