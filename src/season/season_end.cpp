// The end of a season: honours, prize money, qualification, the final table,
// relegation and promotion, and a year on every player.

#include "season/season_end.h"

#include <algorithm>
#include <optional>

#include "data/money.h"
#include "season/cup_games.h"
#include "season/cups.h"
#include "season/league_table.h"
#include "season/record.h"
#include "season/table_screen.h"
#include "season/weekly_update.h"
#include "shell/random.h"
#include "shell/screens.h"

namespace season {

namespace {

using namespace data;

struct Honour {
  uint8_t flag;
  // Must follow the order of the CupsWon values on the manager's record page, which reads the same
  // words.
  int counter;  // index of its cups_won word
};
constexpr Honour kHonours[] = {{kLeagueCupFlag, 0}, {kFaCupFlag, 1}, {kCharityShieldFlag, 2},
                               {kEuropeanCupFlag, 3}, {kEfaCupFlag, 4}, {kUefaCupFlag, 5}};

// A cup flag still set at the season's end counts as a cup won. This has to run before cup_prizes
// and league_prizes, which set flags for the coming season.
void count_honours(World& w) {
  for (const Honour& h : kHonours) {
    if (w.competition_flags() & h.flag) w.cups_won(h.counter) += 1;
  }
}

void cup_prizes(game::Game& g) {
  uint8_t& flags = g.world.competition_flags();
  if (flags & kLeagueCupFlag) data::add_money(g.world, 100);
  if (flags & kFaCupFlag) {
    data::add_money(g.world, 500);
    flags |= kCharityShieldFlag;
  }
  if (flags & kEuropeanCupFlag) data::add_money(g.world, 1000);
  if (flags & kEfaCupFlag) data::add_money(g.world, 400);
  if (flags & kUefaCupFlag) data::add_money(g.world, 500);
  // Entry to next season's cups is granted only after the prizes above are paid. Set earlier, the
  // FA cup winner's new EFA cup flag would also earn the 400 for winning that cup.
  if (flags & kFaCupFlag) flags |= kEfaCupFlag;
  if (flags & kLeagueCupFlag) flags |= kUefaCupFlag;
}

void league_prizes(game::Game& g, int position) {
  World& w = g.world;
  // Indexed directly by position, so entry 0 is only a filler: second place earns 500, fifth 100.
  constexpr unsigned kPrize[] = {0, 1000, 500, 300, 200, 100};
  if (position < 1 || position > 5) return;
  data::add_money(g.world, kPrize[position]);
  if (position == 1) {
    w.league_wins() += 1;
    w.competition_flags() |= kEuropeanCupFlag | kCharityShieldFlag;
  } else {
    w.competition_flags() |= kUefaCupFlag;
  }
}

void show_final_table(game::Game& g) {
  g.season.final_table_flag = true;
  show_league_table(g, Table::Full);
  g.season.final_table_flag = false;
  shell::wait_for_any_line(g);
}

// Gives the first match in all_clubs() order, or nothing if no club holds the position;
// promote_clubs then skips that exchange.
std::optional<ClubIndex> club_in_position(World& w, int position) {
  for (const ClubIndex c : all_clubs()) {
    if (w.club(c).league_position() == position) return c;
  }
  return std::nullopt;
}

void age_players(World& w) {
  for (const RecordNumber r : all_records()) {
    const PlayerRecord p = w.record(r);
    p.age() = static_cast<uint8_t>(p.age() + 1);
    p.fitness() = 80;
    // Tests the age just increased, so a player who was 32 drops to speed 5 now. Career totals are
    // left as they are.
    if (p.age() >= 33) p.speed() = 5;
    p.season_games() = 0;
    p.season_goals() = 0;
  }
}

}  // namespace

void promote_clubs(game::Game& g) {
  World& w = g.world;
  const int r = shell::random_below_16(g);
  // Entry r + 2 is left alone, so r = 15 reaches entry 18, the last of the list.
  const std::pair<int, int> swaps[] = {{18, r}, {19, r + 1}, {20, r + 3}};
  for (const auto& [position, entry] : swaps) {
    const auto club = club_in_position(w, position);
    if (!club) continue;
    // Only the names change places. The squad and the rest of the record stay in the slot, and the
    // relegated name takes the promoted one's entry in the list. With r = 4 the entries used are
    // 4, 5 and 7.
    std::swap_ranges(w.club(*club).name().begin(), w.club(*club).name().end(), w.lower_division_name(entry));
  }
}

void end_season(game::Game& g) {
  World& w = g.world;
  draw_cups(g);
  reset_cup_results(g);
  clamp_attributes(g);
  w.game_number() = 0;
  w.league_round() = 0;
  w.games_processed() = 0;
  count_honours(w);
  w.year() += 1;
  w.years_in_charge() += 1;
  // Last season's shield has been counted by now; clearing the flag here means that, from here on,
  // it can only come from this season's FA cup or league win.
  w.competition_flags() &= static_cast<uint8_t>(~kCharityShieldFlag);
  cup_prizes(g);
  const int position = w.managed().league_position();
  league_prizes(g, position);
  if (w.competition_flags() & kCharityShieldFlag) choose_charity_opponent(g);
  // Does not return, so the managed club is never among the three renamed by promote_clubs.
  if (position >= 18) sack_relegated(g);
  // Both domestic cups are entered afresh each season, but only after cup_prizes has read these
  // flags as wins.
  w.competition_flags() |= kLeagueCupFlag | kFaCupFlag;
  show_final_table(g);
  promote_clubs(g);
  clear_league_tables(g);
  age_players(w);
  // Comes after the final table and promote_clubs, which still need the old positions. The new
  // season starts in club index order.
  for (const ClubIndex c : first_division()) w.club(c).league_position() = static_cast<uint16_t>(c.value + 1);
  draw_manager_record(g);
}

}  // namespace season
