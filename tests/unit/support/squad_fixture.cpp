/*
 * Gives club 0 a squad with known names and values, and turns what the screens draw into strings
 * to compare. Slots and records are tied by one fixed offset, so a test can reach a player by slot
 * even after the club's own order changes.
 */
#include "support/squad_fixture.h"

#include <cstdio>

#include "data/world.h"
#include "display/ega/ega_pages.h"

namespace test {

namespace {

constexpr int kFirstRecord = 100;

}  // namespace

std::string player_name(int slot) {
  char name[16];
  std::snprintf(name, sizeof name, "PLAYER %02d", slot);
  return name;
}

void give_managed_squad(game::Game& g, int size) {
  take_over_input(g);
  constexpr data::ClubIndex kManaged{0};
  g.world.managed_club() = kManaged;
  g.world.managed_club_record() = data::place_of(kManaged);
  g.focus.current_club = data::place_of(kManaged);
  const data::ClubRecord club = g.world.club(kManaged);
  for (int slot = 0; slot < data::kSquadSlots; ++slot) {
    // Slots from `size` on are emptied, so nobody from an earlier squad remains.
    club.set_player(slot, slot < size ? data::ref_of(data::RecordNumber(kFirstRecord + slot)) : data::kNoPlayer);
  }
  for (int slot = 0; slot < size; ++slot) {
    const data::PlayerRecord p = squad_player(g, slot);
    p.set_name(player_name(slot));
    p.status() = data::kAvailable;
    p.age() = 25;
    p.fitness() = 60;
    p.morale() = 75;
    p.tackling() = p.heading() = p.shooting() = p.control() = 50;
  }
}

data::PlayerRecord squad_player(game::Game& g, int slot) { return g.world.record(data::RecordNumber(kFirstRecord + slot)); }

std::string row_text(TestRig& rig, int y, int first, int count) {
  // From column 5 this reads 34 cells, 5 to 38.
  if (count == kToTheEnd) count = 39 - first;
  return read_cells(rig.page(display::ega::kCompositionPage), rig.game(), 2 * first, y, count);
}

std::string row_of(std::vector<std::pair<int, std::string>> texts) {
  std::string row = kBlankRow;
  // Replacing as many cells as the text has keeps the row at 39, provided the text ends by column
  // 38; a longer one would lengthen the row.
  for (const auto& [column, text] : texts) row.replace(static_cast<std::size_t>(column), text.size(), text);
  return row;
}

std::vector<int> written_rows(TestRig& rig) {
  std::vector<int> rows;
  for (int y = 24; y <= 177; y += 9) {
    if (row_text(rig, y) != kBlankRow) rows.push_back(y);
  }
  return rows;
}

}  // namespace test
