/*
 * Turns a click on a text line into the index of the answer standing there. The asking functions
 * draw their text first and then hand the pixel rows to one shared wait, so the order of the rows
 * decides the number returned.
 */
#include "shell/ask.h"

#include <algorithm>
#include <vector>

#include "shell/screens.h"
#include "text/layout.h"
#include "text/script.h"

namespace shell {

namespace {

// The text line whose row this is; answers stand only on text lines.
int line_of_row(int row) { return (row - text_row(0)) / kTextLineHeight; }

}  // namespace

int ask(game::Game& g, std::span<const Answer> answers) {
  text::Script script;
  std::vector<int> rows;
  for (const Answer& a : answers) {
    if (a.x == kCentred) script.centred(a.row, a.text);
    else script.at(a.x, a.row).text(a.text);
    rows.push_back(a.row);
  }
  text::draw_layout(g, script.bytes());
  return wait_for_answer(g, rows);
}

int wait_for_answer(game::Game& g, std::span<const int> rows) {
  const int first = line_of_row(rows.front());
  const int count = line_of_row(rows.back()) - first + 1;
  for (;;) {
    const int line = first + wait_for_line(g, first, count).index;
    const auto hit = std::find_if(rows.begin(), rows.end(), [&](int row) { return line_of_row(row) == line; });
    if (hit != rows.end()) return static_cast<int>(hit - rows.begin());
  }
}

void draw_yes_no_question(game::Game& g, std::string_view question) {
  text::draw_layout(g, text::Script().centred(kQuestionRow, question).centred(kYesRow, "YES").centred(kNoRow, "NO").bytes());
}

bool ask_yes_no(game::Game& g, std::string_view question) {
  draw_yes_no_question(g, question);
  const int rows[] = {kYesRow, kNoRow};
  return wait_for_answer(g, rows) == 0;
}

}  // namespace shell
