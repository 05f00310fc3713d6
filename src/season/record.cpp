// The manager's record: the season hub's page.

#include "season/record.h"

#include "data/world.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "text/layout.h"
#include "text/script.h"

namespace season {

namespace {

using data::at::kCupsWon;
using text::Script;

// The counters are consecutive 16-bit words, so the index is doubled: kUefaCupWins (5) lies 10
// bytes after kCupsWon.
constexpr uint16_t cups_won(int i) { return static_cast<uint16_t>(kCupsWon + 2 * static_cast<std::size_t>(i)); }
// cups_won counters: league cup, FA cup, charity shield, European cup, EFA cup, UEFA cup.
enum CupsWon : int { kLeagueCupWins, kFaCupWins, kCharityShieldWins, kEuropeanCupWins, kEfaCupWins, kUefaCupWins };

constexpr uint8_t kLeaguePositionField = 74;

// Adds the restart prompt below the caller's lines, waits, and restarts the game. It does not
// return, so nothing after a call to either sacking function is run.
[[noreturn]] void sacked(game::Game& g, Script& message) {
  shell::clear_text_area(g);
  text::draw_layout(g, message.centred(105, "CLICK MOUSE TO RE-START").bytes());
  shell::wait_for_any_line(g);
  shell::restart_game();
}

}  // namespace

void draw_manager_record(game::Game& g) {
  data::World& w = g.world;
  w.system_flags() |= data::kGameTouched;
  // The script's league position entry names a field but no club, so the focus is put on the
  // managed club before the page is drawn.
  g.focus.current_club = w.managed_club_record();
  shell::draw_header_strip(g, 1);
  shell::clear_text_area(g);
  // The calls below only collect the page; nothing of it is shown until draw_layout takes the
  // finished bytes.
  Script s;
  s.centred(24, "MANAGERS RECORD");
  s.at(0, 42).text("YEAR: ").variable(false, data::at::kYear);
  s.at(0, 60).text("LEAGUE POS:").club_field(kLeaguePositionField, true);
  s.at(42, 60).text("EURO CUP:").in_flag(data::kEuropeanCupFlag);
  s.at(0, 69).text("LEAGUE CUP:").in_flag(data::kLeagueCupFlag);
  s.at(42, 69).text("EFA CUP :").in_flag(data::kEfaCupFlag);
  s.at(0, 78).text("F.A. CUP  :").in_flag(data::kFaCupFlag);
  s.at(42, 78).text("UEFA CUP:").in_flag(data::kUefaCupFlag);
  s.at(0, 87).text("CHARITY SD:").in_flag(data::kCharityShieldFlag);
  s.at(0, 105).text("NO.TIMES CUP WON:-");
  // The page shows the counters in two columns, not in storage order: the European cup, fourth in
  // storage, stands beside the league cup. The enum keeps each label with its own counter.
  s.at(0, 123).text("LEAGUE CUP:").variable(false, cups_won(kLeagueCupWins));
  s.at(42, 123).text("EURO CUP:").variable(false, cups_won(kEuropeanCupWins));
  s.at(0, 132).text("F.A. CUP  :").variable(false, cups_won(kFaCupWins));
  s.at(42, 132).text("EFA CUP :").variable(false, cups_won(kEfaCupWins));
  s.at(0, 141).text("CHARITY SD:").variable(false, cups_won(kCharityShieldWins));
  s.at(42, 141).text("UEFA CUP:").variable(false, cups_won(kUefaCupWins));
  s.at(0, 159).text("YEARS IN CHARGE:").variable(false, data::at::kYearsInCharge);
  s.at(42, 159).text("LEAGUE WINS:").variable(false, data::at::kLeagueWins);
  text::draw_layout(g, s.bytes());
}

// The drawing function is handed over, not called here, so the hub's page is not drawn until the
// shell runs it.
shell::ScreenResult back_to_hub(game::Game&) { return shell::leave_with(draw_manager_record); }

// end_season calls this for a final position of 18 or below, before the table is shown and clubs
// are exchanged, so none of those steps happen after a sacking.
void sack_relegated(game::Game& g) {
  Script s;
  s.centred(60, "YOUR TEAM HAS BEEN RELEGATED").centred(78, "YOU HAVE BEEN SACKED!");
  sacked(g, s);
}

// The three lines end at row 78, which leaves row 105 free for the prompt that sacked adds.
void sack_for_money(game::Game& g) {
  Script s;
  s.centred(42, "YOU HAVE BEEN SACKED").centred(60, "DUE TO YOUR POOR").centred(78, "FINANCIAL CONTROL");
  sacked(g, s);
}

}  // namespace season
