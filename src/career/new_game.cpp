/*
 * Rebuilds the playing world in place inside `g.world` when a career starts. The club choice is
 * stored first, then squads are dealt, counters and competitions reset, the pools of unattached
 * players generated and the money set. Squad players keep the age and position already in their
 * records, while pool players are drawn almost from nothing. Nearly every value comes from the
 * game's random draws, so adding, dropping or moving a draw changes what later players receive.
 */
#include "career/new_game.h"

#include <algorithm>

#include "roster/pickers.h"
#include "season/cups.h"
#include "season/league_table.h"
#include "shell/ask.h"
#include "shell/random.h"
#include "shell/screens.h"
#include "text/layout.h"
#include "text/script.h"

namespace career {

namespace {

using shell::random_below_4;
using shell::random_below_8;
using shell::random_below_16;
using shell::random_below_32;
using shell::random_below_64;

constexpr int kPickedPerClub = 11;
constexpr uint16_t kStartingMoney = 2000;
constexpr uint16_t kStartingYear = 1989;
constexpr uint8_t kStartingMorale = 75;
constexpr uint8_t kPoolUnused = 0xFF;

// Keeps only the low 8 bits, so a negative value would wrap to a large one: -10 becomes 246.
// Callers bring the value into range first.
uint8_t byte_of(int v) { return static_cast<uint8_t>(v); }

// Career goals come from career games through a divisor that depends on the position.
int goal_divisor(uint8_t position) {
  switch (position) {
    case data::kCentreDefender: return 16;
    case data::kCentreMidfield: return 8;
    case data::kLeftMidfield: case data::kRightMidfield: case data::kLeftWing: return 4;
    case data::kStriker: return 2;
    case data::kRightWing: return 8;
    default: return 32;  // the backs, and a player with no position yet
  }
}

// The clubs are dealt weaker down the table: the index itself lowers the skills.
void generate_squad_player(game::Game& g, data::PlayerRecord p, data::ClubIndex index, int slot) {
  // Age and position are read here but not set, so the record must already hold them. The slot
  // matters only for the status: the first eleven start as picked.
  const int club = index.value;
  p.status() = slot < kPickedPerClub ? data::kPicked : data::kAvailable;
  if (club != 0) {
    // The first club's speeds are taken from the player data as they are.
    const int speed = random_below_64(g) + 30 - 2 * (club + 1);
    // For club index 19 the sum runs from -10 to 53, so the floor of 40 also keeps a negative
    // speed from wrapping in the byte.
    p.speed() = byte_of(std::max(speed, 40));
  }
  // Club 0 gets 58 to 89 and club 19 gets 20 to 51. No floor is needed while the index stays below
  // 30.
  for (uint8_t* skill : {&p.heading(), &p.tackling(), &p.shooting(), &p.control(), &p.fitness()}) {
    *skill = byte_of(random_below_32(g) + 58 - 2 * club);
  }
  p.season_goals() = 0;
  p.season_games() = 0;
  p.morale() = kStartingMorale;
  p.flags() = data::PlayerRecord::kContracted;
  int games = 0;
  // One draw of 0 to 63 for each year since 18: a player of 25 gets seven draws, at most 441
  // games. At 18 or younger the loop does not run, which leaves no games and hence no goals.
  for (int year = 18; year < p.age(); ++year) games += random_below_64(g);
  p.career_games() = static_cast<uint16_t>(games);
  if (p.position() == data::kGoalkeeper || games < 10) {
    p.career_goals() = 0;
  } else {
    p.career_goals() = static_cast<uint16_t>(games / goal_divisor(p.position()) + random_below_4(g));
  }
}

// Works in two passes: the first hands out consecutive records, the second finds each player
// through the references just stored. Slots beyond the club's share stay at `kNoPlayer`.
void deal_squads(game::Game& g) {
  int record = 1;
  for (const data::ClubIndex k : data::first_division()) {
    const data::ClubRecord club = g.world.club(k);
    for (int s = 0; s < data::kSquadSlots; ++s) club.set_player(s, data::kNoPlayer);
    club.formation() = 1;
    club.league_position() = static_cast<uint16_t>(k.value + 1);
    for (int s = 0; s < squad_records_of(k); ++s) club.set_player(s, data::ref_of(data::RecordNumber(record++)));
  }
  for (const data::ClubIndex k : data::first_division()) {
    const data::ClubRecord club = g.world.club(k);
    for (int s = 0; s < squad_records_of(k); ++s) generate_squad_player(g, g.world.player(club.player(s)), k, s);
  }
}

// Subtracts 1 from each draw and repeats while the result is negative, so a zero is thrown away:
// `random_below_16` yields 0 to 14 and `random_below_4` yields 0 to 2. The number of draws used
// therefore varies.
uint8_t draw_until_not_negative(game::Game& g, uint16_t (*draw)(game::Game&)) {
  return byte_of(shell::draw_until(g, [&] { return draw(g) - 1; }, [](int v) { return v >= 0; }));
}

struct PoolRules {
  uint8_t morale, base_age;
  int back_divisor, middle_divisor, wide_divisor;  // L/R backs; C.DEF, L/R MID, STRIKER; C.MID and wings
  int fitness_base, speed_base, skill_base;
};

constexpr PoolRules kOtherDivisionsRules{60, 20, 64, 16, 3, 40, 40, 20};
constexpr PoolRules kForeignRules{80, 22, 32, 8, 2, 70, 60, 50};

// Age must be set before games, and games and position before goals, as each is computed from the
// ones before.
void generate_pool_player(game::Game& g, data::PlayerRecord p, const PoolRules& rules) {
  p.morale() = rules.morale;
  p.age() = byte_of(rules.base_age + random_below_8(g));
  p.status() = data::kAvailable;
  p.season_goals() = 0;
  p.season_games() = 0;
  p.flags() = 0;
  // Both rule sets start at age 20 or above, so the difference cannot go negative. At 20 this
  // gives 64 to 95 games, at 27 it gives 288 to 319.
  const auto games = static_cast<uint16_t>((p.age() - 18) * 32 + random_below_32(g));
  p.career_games() = games;
  p.height() = draw_until_not_negative(g, random_below_16);
  p.side() = draw_until_not_negative(g, random_below_4);
  p.contract_games() = static_cast<uint16_t>(random_below_16(g) + 87);
  p.contract_rate() = 0;
  // The sum of the two draws runs from 1 to 10 once zero is redrawn. It is not even: 3 to 7 can
  // each be made in four ways, 10 in only one.
  p.position() = byte_of(shell::draw_until(g, [&] { return random_below_4(g) + random_below_8(g); },
                                            [](int position) { return position != 0; }));
  switch (p.position()) {
    case data::kGoalkeeper: p.career_goals() = 0; break;
    case data::kLeftBack: case data::kRightBack:
      p.career_goals() = static_cast<uint16_t>(games / rules.back_divisor + random_below_8(g));
      break;
    case data::kCentreDefender: case data::kLeftMidfield: case data::kRightMidfield: case data::kStriker:
      p.career_goals() = static_cast<uint16_t>(games / rules.middle_divisor + random_below_4(g));
      break;
    default:  // C.MIDFIELD and the wings
      p.career_goals() = static_cast<uint16_t>(games / rules.wide_divisor + random_below_8(g));
      break;
  }
  p.fitness() = byte_of(random_below_32(g) + rules.fitness_base);
  p.speed() = byte_of(random_below_32(g) + rules.speed_base);
  for (uint8_t* skill : {&p.shooting(), &p.tackling(), &p.control(), &p.heading()}) {
    *skill = byte_of(random_below_64(g) + rules.skill_base);
  }
}

// Takes no rule set, since with no position and no past games there are no career goals to work
// out.
void generate_school_boy(game::Game& g, data::PlayerRecord p) {
  p.morale() = 40;
  p.age() = 16;
  p.status() = data::kAvailable;
  p.position() = data::kNoPosition;
  p.season_goals() = 0;
  p.season_games() = 0;
  p.career_goals() = 0;
  p.career_games() = 0;
  p.flags() = 0;
  p.fitness() = byte_of(random_below_8(g) + 50);
  p.speed() = byte_of(random_below_32(g) + 20);
  for (uint8_t* skill : {&p.shooting(), &p.tackling(), &p.control(), &p.heading()}) {
    *skill = byte_of(random_below_32(g) + 10);
  }
  p.height() = draw_until_not_negative(g, random_below_16);
  p.side() = draw_until_not_negative(g, random_below_4);
  p.contract_games() = 10;
  p.contract_rate() = 0;
}

// Pool players are reached by record number, not through a club's squad. Each pool's cursor is put
// back to the unused mark along with its players.
void generate_pools(game::Game& g) {
  g.world.pool_cursor_other() = kPoolUnused;
  for (const auto r : data::records(data::kFirstOtherDivisions, data::kLastOtherDivisions)) generate_pool_player(g, g.world.record(r), kOtherDivisionsRules);
  g.world.pool_cursor_foreign() = kPoolUnused;
  for (const auto r : data::records(data::kFirstForeign, data::kLastForeign)) generate_pool_player(g, g.world.record(r), kForeignRules);
  g.world.pool_cursor_school() = kPoolUnused;
  for (const auto r : data::records(data::kFirstSchoolBoy, data::kLastSchoolBoy)) generate_school_boy(g, g.world.record(r));
}

void reset_variables(game::Game& g) {
  data::World& w = g.world;
  w.competition_flags() = data::kLeagueCupFlag | data::kFaCupFlag;
  w.year() = kStartingYear;
  w.years_in_charge() = 0;
  w.league_wins() = 0;
  for (int i = 0; i < 6; ++i) w.cups_won(i) = 0;
  w.game_number() = 0;
  w.games_processed() = 0;
  w.league_round() = 0;
  w.reserve_game_played() = 0;
}

}  // namespace

// These sizes also fix where each squad begins: five clubs of 25 put club 5's first player at
// record 126, and five of 23 put club 10's at 241. Changing one moves every later club onto other
// records, with their ages and positions.
int squad_records_of(data::ClubIndex club) {
  const int i = club.value;
  return i < 5 ? 25 : i < 10 ? 23 : i < 15 ? 21 : 20;
}

void setup_new_game(game::Game& g) {
  deal_squads(g);
  reset_variables(g);
  season::draw_cups(g);
  season::reset_cup_results(g);
  season::clear_league_tables(g);
  season::rank_clubs(g);
  generate_pools(g);
  g.world.money() = kStartingMoney;
  g.world.loan() = 0;
  for (int i = 0; i < 9; ++i) g.world.game_accounts(i) = 0;
  // Keeps the mouse bit alone. The touched bit that `restart_agreed` tests goes too, so a fresh
  // game can be given up without a question.
  g.world.system_flags() &= data::kMousePresent;
  if (g.mouse_present()) {
    g.pc.mouse().set_position(0, 0);
    g.pc.mouse().set_horizontal_range(0, 308);
    g.pc.mouse().set_vertical_range(0, 183);
  }
}

// The text area is cleared again only on a refusal; after a yes the question is still there, and
// `new_game` begins by clearing it.
bool restart_agreed(game::Game& g) {
  if (!(g.world.system_flags() & data::kGameTouched)) return true;
  shell::clear_text_area(g);
  if (shell::ask_yes_no(g, "RE-START GAME. ARE YOU SURE?")) return true;
  shell::clear_text_area(g);
  return false;
}

void new_game(game::Game& g) {
  shell::clear_text_area(g);
  text::print_centred(g, 33, "CHOOSE TEAM");
  const data::ClubIndex club = roster::choose_team(g);
  g.world.managed_club() = club;
  // The ceiling falls by 2000 for each step of the index: 42000 for club 0, 4000 for club 19. The
  // top value needs the full unsigned 16 bits.
  g.world.loan_ceiling() = static_cast<uint16_t>((21 - club.value) * 2000);
  g.world.managed_club_record() = data::place_of(club);
  // The chosen club is passed on through the world, not as an argument, so it has to be stored
  // before this call.
  setup_new_game(g);
  shell::clear_text_area(g);
}

}  // namespace career
