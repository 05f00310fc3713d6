#include "data/pickers.h"
#include "data/player_card.h"
#include "squad/formation_screen.h"
#include "text/layout.h"
#include "text/script.h"

namespace squad {

namespace {

constexpr int kQuestionLine = 15;  // YES on 15, the question on 16, NO on 17
constexpr int kYes = 0;
constexpr int kNo = 2;

constexpr int kFirstPositionLine = 4;
constexpr int kPositionLines = 11;  // lines 4-14
constexpr int kBlankLine = 4;       // line 8 within that run, between defence and midfield

void ask_change(game::Game& g) {
  text::draw_layout(g, text::Script()
                           .at(28, 159).text("CHANGE POSITION?")
                           .at(68, 150).text("YES")
                           .at(69, 168).text("NO")
                           .bytes());
}

bool wants_change(game::Game& g) {
  for (;;) {
    const int answer = shell::wait_for_line(g, kQuestionLine, 3).index;
    if (answer == kYes) return true;
    if (answer == kNo) return false;
  }
}

void draw_positions(game::Game& g) {
  text::draw_layout(g, text::Script()
                           .centred(51, "GOALKEEPER")
                           .centred(60, "L.BACK")
                           .centred(69, "R.BACK")
                           .centred(78, "C.DEFENDER")
                           .centred(96, "L.MIDFIELD")
                           .centred(105, "C.MIDFIELD")
                           .centred(114, "R.MIDFIELD")
                           .centred(123, "L.WING")
                           .centred(132, "STRIKER")
                           .centred(141, "R.WING")
                           .bytes());
}

// Position codes 1-10, skipping the blank line.
uint8_t chosen_position(game::Game& g) {
  for (;;) {
    const int index = shell::wait_for_line(g, kFirstPositionLine, kPositionLines).index;
    if (index == kBlankLine) continue;
    return static_cast<uint8_t>(index < kBlankLine ? index + 1 : index);
  }
}

}  // namespace

shell::ScreenResult change_position(game::Game& g) {
  shell::clear_text_area(g);
  if (!data::choose_player(g)) return shell::kStay;  // an empty squad offers nobody to move
  data::show_player_card(g);
  ask_change(g);
  if (wants_change(g)) {
    shell::clear_text_area(g);
    draw_positions(g);
    g.current_player().position() = chosen_position(g);
  }
  shell::clear_text_area(g);
  return shell::kStay;
}

}  // namespace squad
