// The card that shows one result: the two clubs, the score and the scorers.

#include "season/result_card.h"

#include "data/world.h"
#include "season/scorers.h"
#include "shell/screens.h"
#include "text/format.h"
#include "text/layout.h"
#include "text/script.h"

namespace season {

namespace {

constexpr int kLinesPerSide = 5;
constexpr int kScoreRow = 60;
constexpr int kFirstScorerRow = 78;
constexpr int kHomeX = 4;
constexpr int kHomeGoalsX = 32;
constexpr int kAwayGoalsX = 40;
constexpr int kAwayX = 48;

// Every goal is credited; a side's goals beyond the fifth have no line to be shown on.
void draw_scorers(game::Game& g, data::ClubIndex club, uint8_t goals, int first_line) {
  for (int goal = 0; goal < goals; ++goal) {
    const data::PlayerRef ref = pick_scorer(g, club);
    if (goal < kLinesPerSide) g.season.scorer_lines[static_cast<std::size_t>(first_line + goal)] = ref;
  }
}

void print_club(game::Game& g, int x, data::ClubIndex club) {
  text::set_text_position(g, x, kScoreRow);
  // A club index outside the table (only from damaged data) shows as no club.
  const data::ClubRecord record = data::in_table(club) ? g.world.club(club) : g.world.no_club();
  text::print_text(g, record.name_text());
}

void print_goals(game::Game& g, int x, uint8_t goals) {
  text::set_text_position(g, x, kScoreRow);
  text::print_number(g, goals);
}

// A line with no player shows the empty record's name: twelve blanks.
void print_scorer(game::Game& g, int x, int row, data::PlayerRef ref) {
  text::set_text_position(g, x, row);
  text::print_text(g, ref == data::kNoPlayer ? std::string(data::kNameLength, ' ') : g.world.player(ref).name_text());
}

}  // namespace

void show_result_card(game::Game& g, const season::FixturePair& pair, std::span<const uint8_t> heading) {
  g.season.scorer_lines.fill(data::kNoPlayer);
  draw_scorers(g, pair.home, pair.home_goals, 0);
  draw_scorers(g, pair.away, pair.away_goals, kLinesPerSide);
  if (!heading.empty()) text::draw_layout(g, heading);
  print_club(g, kHomeX, pair.home);
  print_goals(g, kHomeGoalsX, pair.home_goals);
  print_goals(g, kAwayGoalsX, pair.away_goals);
  print_club(g, kAwayX, pair.away);
  for (int line = 0; line < kLinesPerSide; ++line) {
    const int row = kFirstScorerRow + shell::kTextLineHeight * line;
    print_scorer(g, kHomeX, row, g.season.scorer_lines[static_cast<std::size_t>(line)]);
    print_scorer(g, kAwayX, row, g.season.scorer_lines[static_cast<std::size_t>(kLinesPerSide + line)]);
  }
  shell::wait_for_any_line(g);
}

}  // namespace season
