#include "squad/change_position.h"

#include "roster/pickers.h"
#include "roster/player_card.h"
#include "shell/ask.h"
#include "text/layout.h"
#include "text/script.h"

namespace squad {

namespace {

// The question stands between its answers.
bool wants_change(game::Game& g) {
  text::draw_layout(g, text::Script().at(28, 159).text("CHANGE POSITION?").bytes());
  const shell::Answer answers[] = {{"YES", 150, 68}, {"NO", 168, 69}};
  return shell::ask(g, answers) == 0;
}

// Position codes 1-10 in code order, with a blank line between defence and midfield.
constexpr shell::Answer kPositions[] = {
    {"GOALKEEPER", 51}, {"L.BACK", 60},      {"R.BACK", 69},      {"C.DEFENDER", 78}, {"L.MIDFIELD", 96},
    {"C.MIDFIELD", 105}, {"R.MIDFIELD", 114}, {"L.WING", 123},     {"STRIKER", 132},   {"R.WING", 141},
};

}  // namespace

shell::ScreenResult change_position(game::Game& g) {
  shell::clear_text_area(g);
  if (!roster::choose_player(g)) return shell::kStay;  // an empty squad offers nobody to move
  roster::show_player_card(g);
  if (wants_change(g)) {
    shell::clear_text_area(g);
    g.current_player().position() = static_cast<uint8_t>(1 + shell::ask(g, kPositions));
  }
  shell::clear_text_area(g);
  return shell::kStay;
}

}  // namespace squad
