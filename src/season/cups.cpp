#include "season/cups.h"

#include "shell/random.h"

namespace season {

namespace {

// Whether the club is among the `rounds` clubs from index `base` on.
bool within(data::ClubIndex club, int base, int rounds) { return club.value >= base && club.value <= base + rounds - 1; }

}  // namespace

void draw_cups(game::Game& g) {
  data::World& w = g.world;
  const data::ClubIndex managed = w.managed_club();
  uint16_t base;
  // The league cup's six and the FA cup's five opponents never include the managed club.
  do base = shell::random_below_16(g);
  while (base > 12 || within(managed, base, 6));
  w.cup_base(kLeagueCupBase) = base;
  // The UEFA cup's seven opponents come from clubs 0-31, so they could include the
  // managed club; that draw is repeated too, so the club never meets itself.
  do base = shell::random_below_64(g);
  while (base > 25 || within(managed, base, 7));
  w.cup_base(kUefaCupBase) = base;
  do base = shell::random_below_64(g);
  while (base >= 31);
  w.cup_base(kEfaCupBase) = static_cast<uint16_t>(base + 20);
  do base = shell::random_below_64(g);
  while (base >= 25);
  w.cup_base(kEuropeanCupBase) = static_cast<uint16_t>(base + 20);
  do base = shell::random_below_16(g);
  while (base > 12 || within(managed, base, 5));
  w.cup_base(kFaCupBase) = base;
  for (int i = 0; i < 6; ++i) w.cup_game_index(i) = 0;
}

void reset_cup_results(game::Game& g) {
  for (int list = 0; list < 5; ++list) {
    const std::size_t start = data::cup_list_offset(list);
    for (int k = 0; k < data::kCupListGames[list]; ++k) g.world.word(start + 2 * static_cast<std::size_t>(k)) = data::kNotPlayed;
    g.world.cup_result_end(list) = static_cast<uint16_t>(start);
  }
}

}  // namespace season
