#include "squad/reserve_game.h"

#include <algorithm>
#include <array>

#include "data/squad.h"
#include "shell/random.h"
#include "text/layout.h"
#include "text/script.h"

namespace squad {

namespace {

constexpr int kTeamSize = 11;
constexpr data::PlayerRef kEndMark(0xFFFF);  // no player reference is odd
constexpr int kEntriesPerColumn = 15;
constexpr int kLeftColumnX = 12;  // half-columns
constexpr int kRightColumnX = 44;
constexpr int kRightColumnPixel = 160;
constexpr int kFirstListRow = 42;
constexpr int kFirstListLine = 3;
constexpr int kChosenColumnX = 26;
constexpr int kFirstChosenRow = 60;

// The squad's 30 slots followed by the end mark.
using WorkingList = std::array<data::PlayerRef, data::kSquadSlots + 1>;
using ChosenList = std::array<data::PlayerRef, kTeamSize>;

WorkingList copy_squad(const data::ClubRecord& club) {
  WorkingList list{};
  for (int slot = 0; slot < data::kSquadSlots; ++slot) list[static_cast<std::size_t>(slot)] = club.player(slot);
  list.back() = kEndMark;
  return list;
}

bool can_be_chosen(game::Game& g, data::PlayerRef entry) {
  return entry != data::kNoPlayer && entry != kEndMark && g.world.player(entry).status() != data::kInjured;
}

bool anyone_left(game::Game& g, const WorkingList& list) {
  return std::any_of(list.begin(), list.end(), [&g](data::PlayerRef entry) { return can_be_chosen(g, entry); });
}

// Closes the list up over the entry; the end mark moves up with the rest.
void remove_entry(WorkingList& list, std::size_t entry) {
  std::copy(list.begin() + static_cast<std::ptrdiff_t>(entry) + 1, list.end(),
            list.begin() + static_cast<std::ptrdiff_t>(entry));
  list.back() = kEndMark;
}

void move_to_row(text::Script& s, int row) {
  const bool left = row < kEntriesPerColumn;
  s.at(left ? kLeftColumnX : kRightColumnX, kFirstListRow + shell::kTextLineHeight * (left ? row : row - kEntriesPerColumn));
}

void draw_working_list(game::Game& g, const WorkingList& list, int chosen) {
  text::Script s;
  s.at(0, 24).text("NO. ").text("PLAYERS CHOSEN = ").word_number(static_cast<uint16_t>(chosen));
  int row = 0;
  for (const data::PlayerRef entry : list) {
    if (entry == kEndMark) break;
    if (entry == data::kNoPlayer) continue;  // empty entries take no row
    move_to_row(s, row++);
    s.database_text(entry);
  }
  // Wipes the name that stood in the row below the last one before the latest removal.
  move_to_row(s, row);
  s.repeat(' ', static_cast<uint8_t>(data::kNameLength));
  text::draw_layout(g, s.bytes());
}

std::size_t wait_for_choice(game::Game& g, const WorkingList& list) {
  for (;;) {
    const shell::LineClick click = shell::wait_for_line(g, kFirstListLine, kEntriesPerColumn);
    const auto entry = static_cast<std::size_t>(click.index + (click.x >= kRightColumnPixel ? kEntriesPerColumn : 0));
    if (can_be_chosen(g, list[entry])) return entry;
  }
}

void draw_chosen(game::Game& g, const ChosenList& chosen, int count) {
  text::Script s;
  s.at(2, 42).text("PLAYERS CHOSEN = ");
  for (int i = 0; i < count; ++i) {
    s.at(kChosenColumnX, kFirstChosenRow + shell::kTextLineHeight * i).database_text(chosen[static_cast<std::size_t>(i)]);
  }
  text::draw_layout(g, s.bytes());
}

// Ratings are bytes and are not capped here: they wrap at 256 as the record holds them.
void add_to(uint8_t& rating, int amount) { rating = static_cast<uint8_t>(rating + amount); }

void train(game::Game& g, data::PlayerRef ref) {
  const data::PlayerRecord p = g.world.player(ref);
  add_to(p.fitness(), shell::random_below_4(g) + 1);
  add_to(p.morale(), 1);
  for (uint8_t* skill : {&p.tackling(), &p.heading(), &p.shooting(), &p.control()}) {
    if (shell::random_below_8(g) == 4) add_to(*skill, 1);
  }
}

}  // namespace

shell::ScreenResult reserve_game(game::Game& g) {
  shell::clear_text_area(g);
  if (g.world.reserve_game_played()) {
    text::draw_layout(g, text::Script()
                             .centred(51, "YOU CAN ONLY HAVE 1 RESERVE")
                             .centred(60, "GAME BETWEEN EACH MATCH")
                             .bytes());
    return shell::kStay;
  }
  g.world.reserve_game_played() = 1;
  WorkingList list = copy_squad(g.world.managed());
  ChosenList chosen{};
  int count = 0;
  // With fewer than eleven fit players the choice ends when nobody is left to choose,
  // rather than waiting for ever; those chosen still play.
  while (count < kTeamSize && anyone_left(g, list)) {
    draw_working_list(g, list, count);
    const std::size_t entry = wait_for_choice(g, list);
    chosen[static_cast<std::size_t>(count++)] = list[entry];
    remove_entry(list, entry);
  }
  shell::clear_text_area(g);
  draw_chosen(g, chosen, count);
  for (int i = 0; i < count; ++i) train(g, chosen[static_cast<std::size_t>(i)]);
  return shell::kStay;
}

}  // namespace squad
