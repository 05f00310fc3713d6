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
  const auto below_16 = [&] { return shell::random_below_16(g); };
  const auto below_64 = [&] { return shell::random_below_64(g); };
  // The league cup's six and the FA cup's five opponents never include the managed club.
  w.cup_base(kLeagueCupBase) = shell::draw_until(g, below_16, [&](uint16_t base) { return base <= 12 && !within(managed, base, 6); });
  // The UEFA cup's seven opponents come from clubs 0-31, so they could include the
  // managed club; that draw is repeated too, so the club never meets itself.
  w.cup_base(kUefaCupBase) = shell::draw_until(g, below_64, [&](uint16_t base) { return base <= 25 && !within(managed, base, 7); });
  w.cup_base(kEfaCupBase) = static_cast<uint16_t>(shell::draw_until(g, below_64, [](uint16_t base) { return base < 31; }) + 20);
  w.cup_base(kEuropeanCupBase) = static_cast<uint16_t>(shell::draw_until(g, below_64, [](uint16_t base) { return base < 25; }) + 20);
  w.cup_base(kFaCupBase) = shell::draw_until(g, below_16, [&](uint16_t base) { return base <= 12 && !within(managed, base, 5); });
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
