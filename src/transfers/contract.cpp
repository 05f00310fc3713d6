#include "transfers/contract.h"

#include <array>

#include "roster/pickers.h"
#include "roster/player_card.h"
#include "shell/random.h"
#include "shell/screens.h"
#include "text/layout.h"
#include "text/script.h"

namespace transfers {

namespace {

constexpr int kFirstTableLine = 8;  // line 0 of the table on row 87
constexpr int kTableLines = static_cast<int>(kContractTable.size());
constexpr int kPromptLine = 7;      // within the clicked run: the blank line above the prompt
constexpr int kClickableLines = 10; // lines 8-17
constexpr int kFinalAttempt = 7;    // six refusals and the player refuses everything
constexpr uint16_t kAcceptDraw = 3;
constexpr std::array<int, kTableLines> kTableRows{87, 96, 105, 114, 123, 132, 141};

struct Negotiation {
  std::array<bool, kTableLines> tried{};
  int attempts = 0;
};

enum class Outcome { kAgain, kOver, kLeft };

void draw_contract_screen(game::Game& g) {
  shell::clear_text_area(g);
  text::Script s;
  s.at(0, 24).text("NAME:").call(text::Routine::PrintPlayerName)
      .at(38, 24).text("TEAM:").call(text::Routine::PrintClubName)
      .centred(51, "* CONTRACT *")
      .centred(69, "GAMES         RATE");
  for (int line = 0; line < kTableLines; ++line) s.centred(kTableRows[static_cast<std::size_t>(line)], kContractTable[static_cast<std::size_t>(line)].text);
  s.centred(159, "CHOOSE CONTRACT RATE");
  if (!g.season.purchase_pending) s.centred(168, "OR LEAVE NEGOTIATIONS");
  text::draw_layout(g, s.bytes());
}

// A table line, or -1 when the manager leaves (only possible outside a purchase).
int choose_line(game::Game& g) {
  for (;;) {
    const int clicked = shell::wait_for_line(g, kFirstTableLine, kClickableLines).index;
    if (clicked < kTableLines) return clicked;
    if (clicked > kPromptLine && !g.season.purchase_pending) return -1;
  }
}

void accept(game::Game& g, int line) {
  const ContractLine& chosen = kContractTable[static_cast<std::size_t>(line)];
  const data::PlayerRecord p = g.current_player();
  g.season.purchase_pending = false;
  p.contract_rate() = chosen.rate;
  p.contract_games() = chosen.games;  // replaces the games left, never adds to them
  text::print_centred(g, 60, "OK, I ACCEPT THIS RATE");
}

Outcome try_line(game::Game& g, Negotiation& talks, int line) {
  shell::clear_text_area(g);
  bool& tried = talks.tried[static_cast<std::size_t>(line)];
  if (tried) {
    text::print_centred(g, 60, "YOU CHOSE THAT RATE BEFORE");  // costs no attempt
    shell::wait_for_any_line(g);
    return Outcome::kAgain;
  }
  if (++talks.attempts >= kFinalAttempt) {
    text::print_centred(g, 60, "I DO NOT ACCEPT ANY RATE");
    return Outcome::kOver;
  }
  tried = true;
  if (shell::random_below_4(g) != kAcceptDraw) {
    text::print_centred(g, 60, "I DO NOT ACCEPT THIS RATE");
    shell::wait_for_any_line(g);
    return Outcome::kAgain;
  }
  accept(g, line);
  return Outcome::kOver;
}

// Without a purchase the manager first picks one of his own players.
bool choose_own_player(game::Game& g) {
  g.focus.current_club = data::place_of(g.world.managed_club());
  if (!roster::choose_player(g)) return false;  // an empty squad has nobody to talk to
  roster::show_player_card(g);
  shell::wait_for_any_line(g);
  return true;
}

}  // namespace

shell::ScreenResult negotiate_contract(game::Game& g) {
  shell::clear_text_area(g);
  Negotiation talks;
  if (!g.season.purchase_pending && !choose_own_player(g)) return shell::kStay;
  for (;;) {
    draw_contract_screen(g);
    const int line = choose_line(g);
    if (line < 0) break;
    if (try_line(g, talks, line) == Outcome::kOver) {
      shell::wait_for_any_line(g);
      break;
    }
  }
  shell::clear_text_area(g);
  return shell::kStay;
}

}  // namespace transfers
