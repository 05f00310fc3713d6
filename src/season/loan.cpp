/*
 * Runs the loan dialogue: it shows the loan and its ceiling, asks which way to change it, and
 * moves the chosen amount between loan and money. loan_screen offers an increase first and a
 * decrease only if that is refused. raise_loan and repay_loan each put the largest permitted
 * amount in g.season.amount_limit before calling choose_amount, which reads it once on entry.
 * Amounts are counted in thousands, so the button marked +50000 adds 50.
 */
#include "season/loan.h"

#include <algorithm>
#include <string>

#include "data/money.h"
#include "shell/ask.h"
#include "text/format.h"
#include "text/layout.h"
#include "text/script.h"

namespace season {

namespace {

// The chooser's five steps; the texts between them ("UP", "DOWN") are not answers.
constexpr int kChooserRows[] = {60, 78, 96, 114, 132};
// Same order as kChooserRows, because the index of the clicked row is what the switch in
// choose_amount compares with these values.
enum Choice : int { kPlus50, kPlus10, kOk, kMinus10, kMinus50 };

// The argument is only the prefix, "IN" or "DE", of "CREASE". YES is the first answer, hence the
// test for 0.
bool wants_to(game::Game& g, std::string_view in_or_de) {
  const std::string question = std::string("DO YOU WISH TO ") + std::string(in_or_de) + "CREASE YOUR LOAN?";
  text::print_centred(g, 60, question);
  const shell::Answer answers[] = {{"YES", 87}, {"NO", 105}};
  return shell::ask(g, answers) == 0;
}

// The sum is made as an int, so it cannot wrap before it is cut to the limit. With a limit of 35
// the steps of ten run 10, 20, 30, 35, so an amount need not be a multiple of ten.
uint16_t step_up(uint16_t amount, int by, uint16_t limit) {
  return static_cast<uint16_t>(std::min<int>(amount + by, limit));
}

// The difference is an int and may be negative: 30 less 50 is -20, which becomes 0.
uint16_t step_down(uint16_t amount, int by) { return static_cast<uint16_t>(std::max(amount - by, 0)); }

uint16_t less_or_nothing(uint16_t value, uint16_t amount) {
  return value > amount ? static_cast<uint16_t>(value - amount) : 0;
}

void raise_loan(game::Game& g) {
  const uint16_t loan = g.world.loan();
  const uint16_t ceiling = g.world.loan_ceiling();
  // A loan at or past the ceiling offers nothing; and money, a 16-bit count, is never
  // taken past 65535, where it would wrap to nearly nothing.
  const uint16_t headroom = loan < ceiling ? static_cast<uint16_t>(ceiling - loan) : 0;
  // With a loan of 200, a ceiling of 500 and money at 65400, the headroom is 300 but the money has
  // room for only 135, so 135 is the limit.
  g.season.amount_limit = std::min(headroom, static_cast<uint16_t>(data::kMoneyMax - g.world.money()));
  const uint16_t amount = choose_amount(g);
  g.world.loan() = static_cast<uint16_t>(loan + amount);
  g.world.money() = static_cast<uint16_t>(g.world.money() + amount);
}

void repay_loan(game::Game& g) {
  // Only what the money can pay is repaid: a larger repayment would clear debt for nothing.
  g.season.amount_limit = std::min<uint16_t>(g.world.loan(), g.world.money());
  const uint16_t amount = choose_amount(g);
  g.world.loan() = less_or_nothing(g.world.loan(), amount);
  g.world.money() = less_or_nothing(g.world.money(), amount);
}

}  // namespace

uint16_t choose_amount(game::Game& g) {
  // A reference, so each step is also kept in g.season.chosen_amount.
  uint16_t& amount = g.season.chosen_amount;
  const uint16_t limit = g.season.amount_limit;
  amount = 0;
  shell::clear_text_area(g);
  for (;;) {
    // Not cleared between steps: the four blanks behind the figure erase a longer one.
    text::draw_layout(g, text::Script()
                             .centred(42, "BY HOW MUCH?")
                             .at(24, 60).text("+50000")
                             .at(20, 69).text("UP")
                             .at(24, 78).text("+10000")
                             .at(24, 96).text("OK        ")
                             .bytes());
    // Printed with no position of its own, so it follows the OK row drawn just before; that is why
    // the layout is split in two around it.
    text::print_money(g, amount);
    text::draw_layout(g, text::Script()
                             .text("    ")
                             .at(24, 114).text("-10000")
                             .at(16, 123).text("DOWN")
                             .at(24, 132).text("-50000")
                             .bytes());
    switch (shell::wait_for_answer(g, kChooserRows)) {
      case kPlus50: amount = step_up(amount, 50, limit); break;
      case kPlus10: amount = step_up(amount, 10, limit); break;
      // The only way out of the loop. If the limit is 0, the amount stays 0 and OK changes
      // nothing.
      case kOk: shell::clear_text_area(g); return amount;
      case kMinus10: amount = step_down(amount, 10); break;
      case kMinus50: amount = step_down(amount, 50); break;
      default: break;
    }
  }
}

shell::ScreenResult loan_screen(game::Game& g) {
  shell::clear_text_area(g);
  text::draw_layout(g, text::Script()
                           .at(0, 24).text("CURRENT LOAN   :").variable(true, data::at::kLoan)
                           .at(0, 42).text("MAXIMUM ALLOWED:").variable(true, data::at::kLoanCeiling)
                           .bytes());
  const bool increase = wants_to(g, "IN");
  shell::clear_text_area(g);
  if (increase) {
    raise_loan(g);
    return shell::kStay;
  }
  // With no debt there is nothing to repay, so the second question is skipped.
  if (g.world.loan() == 0) return shell::kStay;
  const bool decrease = wants_to(g, "DE");
  shell::clear_text_area(g);
  if (decrease) repay_loan(g);
  return shell::kStay;
}

}  // namespace season
