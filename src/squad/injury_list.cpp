/*
 * Lists the managed club's injured players with their fitness, or prints a single message when
 * there are none. The injured are gathered first, in squad order, so that the empty case is
 * settled before a heading is drawn; the whole list then goes out as one script.
 */
#include "squad/injury_list.h"

#include <vector>

#include "data/squad.h"
#include "text/layout.h"
#include "text/script.h"

namespace squad {

namespace {

constexpr int kLeftEntryX = 4;  // half-columns
constexpr int kRightEntryX = 42;
constexpr int kFirstEntryRow = 42;

std::vector<data::PlayerRef> injured_players(game::Game& g) {
  const data::ClubRecord club = g.world.managed();
  std::vector<data::PlayerRef> injured;
  for (int slot = 0; slot < data::squad_size(club); ++slot) {
    if (g.world.player(club.player(slot)).status() == data::kInjured) injured.push_back(club.player(slot));
  }
  return injured;
}

}  // namespace

shell::ScreenResult injury_list(game::Game& g) {
  const std::vector<data::PlayerRef> injured = injured_players(g);
  shell::clear_text_area(g);
  if (injured.empty()) {
    text::print_centred(g, 69, "ALL PLAYERS ARE FIT");
    return shell::kStay;
  }
  // CF: current fitness. Two players to a line.
  text::Script list;
  list.at(4, 24).text("CF    NAME         CF    NAME");
  for (std::size_t i = 0; i < injured.size(); ++i) {
    // Even entries go left and odd ones right, while i / 2 picks the line: entries 2 and 3 share
    // the second line.
    const int x = i % 2 == 0 ? kLeftEntryX : kRightEntryX;
    const int y = kFirstEntryRow + shell::kTextLineHeight * static_cast<int>(i / 2);
    // The player reference doubles as the offset of the name's characters in the player data.
    list.at(x, y).byte_number(g.world.player(injured[i]).fitness()).text("  ").database_text(injured[i]);
  }
  text::draw_layout(g, list.bytes());
  return shell::kStay;
}

}  // namespace squad
