#pragma once
// Questions and menus answered by a click on the line of one of their answers.

#include <span>
#include <string_view>

#include "game/game.h"

namespace shell {

inline constexpr int kCentred = -1;

// One answer: its text, the pixel row it stands on (a text line's row), and its x
// in half-columns (kCentred: centred in the text area).
struct Answer {
  std::string_view text;
  int row;
  int x = kCentred;
};

// Draws the answers, then waits for a click on the line of one of them and returns
// its index. Clicks on other lines, those between the answers included, are ignored.
int ask(game::Game& g, std::span<const Answer> answers);
// The same for answers already drawn, given by their pixel rows in screen order.
int wait_for_answer(game::Game& g, std::span<const int> rows);

// A question centred on text line 4, and YES and NO centred on lines 6 and 8 below it.
inline constexpr int kQuestionRow = 51;
inline constexpr int kYesRow = 69;
inline constexpr int kNoRow = 87;
void draw_yes_no_question(game::Game& g, std::string_view question);
// Draws the question and waits for YES or NO: true for YES.
bool ask_yes_no(game::Game& g, std::string_view question);

}  // namespace shell
