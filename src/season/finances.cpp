/*
 * Works out what one game of the managed club earns and costs, stores the figures and changes the
 * club's money. book_game_finances takes home or away figures, adds wages and loan interest,
 * writes the account words and passes the two totals to book. finances_screen calculates nothing:
 * it prints the stored words, so it shows the game booked last. Amounts are in thousands of
 * pounds.
 */
#include "season/finances.h"

#include "data/money.h"
#include "data/squad.h"
#include "shell/random.h"
#include "text/layout.h"
#include "text/script.h"

namespace season {

namespace {

struct GameFigures {
  uint16_t gate_receipt = 0, adverts = 0, food = 0, ground = 0, police = 0;
};

// The league position is the 16-bit word it is stored as; the figures wrap as 16-bit sums do.
GameFigures home_figures(game::Game& g, uint16_t position) {
  const auto below_4 = [&] { return shell::random_below_4(g); };
  GameFigures f;
  const uint16_t gate = shell::draw_until(g, below_4, [](uint16_t d) { return d != 2; });
  // The draw leaves 0, 1 or 3, so the factor is 2, 3 or 5. A leader drawing 3 takes 5 * 22 + 10 =
  // 120; a club in place 20 drawing 0 takes 2 * 3 + 10 = 16.
  f.gate_receipt = static_cast<uint16_t>((gate + 2) * (23 - position) + 10);
  f.adverts = static_cast<uint16_t>(shell::random_percent(g) / 10);
  f.food = static_cast<uint16_t>(shell::draw_until(g, [&] { return shell::random_below_8(g); }, [](uint16_t d) { return d < 5; }) + 1);
  f.ground = 2;
  // The draw is 1 to 4 with 4 repeated, so after the next line the police cost 2, 3 or 4.
  const uint16_t police = shell::draw_until(g, [&] { return static_cast<uint16_t>(below_4() + 1); }, [](uint16_t d) { return d != 4; });
  f.police = static_cast<uint16_t>(police + 1);
  return f;
}

// Only the gate is set; the other figures stay 0, so an away game has no ground or police costs.
// In place 1 a draw of 2 gives 3 * 21 = 63.
GameFigures away_figures(game::Game& g, uint16_t position) {
  GameFigures f;
  const uint16_t gate = shell::draw_until(g, [&] { return shell::random_below_4(g); }, [](uint16_t d) { return d <= 2; });
  f.gate_receipt = static_cast<uint16_t>((gate + 1) * (22 - position));
  return f;
}

// The pounds are added up in 16 bits (a huge wage bill wraps), then whole thousands are charged.
uint16_t wage_bill(game::Game& g) {
  const data::ClubRecord club = g.world.managed();
  uint16_t pounds = 0;
  for (int slot = 0; slot < data::squad_size(club); ++slot) {
    pounds = static_cast<uint16_t>(pounds + data::wages_of(g.world.player(club.player(slot))));
  }
  // The division drops the odd pounds of the whole sum, not of each player: 12900 pounds are
  // charged as 12.
  return static_cast<uint16_t>(pounds / 1000);
}

void set_account(game::Game& g, Account a, uint16_t value) { g.world.game_accounts(a) = value; }

// The sum is made in a wider type, so money plus income can't wrap before the comparison. With 50
// in hand, income 30 and expenses 90, money becomes 0 and the flag is set; the missing 10 is not
// kept as a debt. Expenses equal to the sum also leave 0, but without the flag.
void book(game::Game& g, uint16_t income, uint16_t expenses) {
  const unsigned available = g.world.money() + unsigned{income};
  if (available < expenses) {
    g.world.money() = 0;
    g.world.system_flags() |= data::kMoneyRanOut;
    return;
  }
  // Money is a 16-bit count: a club past 65535 keeps 65535 instead of wrapping to nearly nothing.
  const unsigned left = available - expenses;
  g.world.money() = static_cast<uint16_t>(left > data::kMoneyMax ? data::kMoneyMax : left);
}

void print_figure(text::Script& s, int row, std::string_view label, std::size_t variable) {
  s.at(0, row).text(label).variable(true, static_cast<uint16_t>(variable));
}

// Byte offset of an account word, two bytes each: kLoanInterest is number 7 and lies 14 bytes in.
// The order of Account therefore fixes the layout.
std::size_t account(Account a) { return data::at::kGameAccounts + 2 * static_cast<std::size_t>(a); }

}  // namespace

void book_game_finances(game::Game& g) {
  // Relies on the managed club's game being entry 0; play_league_round swaps it there.
  const bool home = g.season.round_results[0].home == g.world.managed_club();
  const uint16_t position = g.world.managed().league_position();
  const GameFigures f = home ? home_figures(g, position) : away_figures(g, position);
  const auto income = static_cast<uint16_t>(f.gate_receipt + f.adverts + f.food);
  const uint16_t wages = wage_bill(g);
  // Whole division: a loan of 100 costs 3 a game, and one below 32 costs nothing.
  const auto interest = static_cast<uint16_t>(g.world.loan() / 32);
  const auto expenses = static_cast<uint16_t>(wages + f.ground + f.police + interest);
  set_account(g, kGateReceipt, f.gate_receipt);
  set_account(g, kAdverts, f.adverts);
  set_account(g, kFood, f.food);
  set_account(g, kIncome, income);
  set_account(g, kWagesTotal, wages);
  set_account(g, kGround, f.ground);
  set_account(g, kPolice, f.police);
  set_account(g, kLoanInterest, interest);
  set_account(g, kExpenses, expenses);
  book(g, income, expenses);
}

shell::ScreenResult finances_screen(game::Game& g) {
  shell::clear_text_area(g);
  text::Script s;
  s.at(0, 24).text("GAME NUMBER:").variable(false, data::at::kGamesProcessed);
  print_figure(s, 42, "GATE RECEIPT   :", account(kGateReceipt));
  print_figure(s, 51, "ADVERTS        :", account(kAdverts));
  print_figure(s, 60, "FOOD           :", account(kFood));
  print_figure(s, 78, "INCOME         :", account(kIncome));
  print_figure(s, 96, "WAGES          :", account(kWagesTotal));
  print_figure(s, 105, "GROUND         :", account(kGround));
  print_figure(s, 114, "POLICE         :", account(kPolice));
  // This row shows the interest charged for the game, not the loan itself.
  print_figure(s, 123, "LOAN           :", account(kLoanInterest));
  print_figure(s, 141, "EXPENSES       :", account(kExpenses));
  print_figure(s, 159, "MONEY AVAILABLE:", data::at::kMoney);
  text::draw_layout(g, s.bytes());
  return shell::kStay;
}

}  // namespace season
