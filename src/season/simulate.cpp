// Setting up a game and drawing its result from the two strengths.

#include "season/simulate.h"

#include "data/world.h"
#include "shell/random.h"
#include "squad/team_rating.h"

namespace season {

namespace {

constexpr int kOddsLines = 20;
constexpr int kFirstEleven = 11;

using Result = data::MatchResult;
using data::kAwayWin, data::kDraw, data::kHomeWin;

struct Odds {
  uint8_t home_win;
  uint8_t draw;  // the away win is the rest of the hundred
};

// By how much the home side's strength tens exceed the away side's, plus 10.
constexpr Odds kResultOdds[kOddsLines] = {
    {2, 3},   {5, 5},   {10, 5},  {10, 10}, {10, 20}, {10, 30}, {20, 30}, {30, 30}, {40, 30}, {50, 30},
    {60, 20}, {70, 20}, {80, 10}, {85, 10}, {85, 10}, {90, 5},  {90, 5},  {95, 3},  {95, 3},  {95, 3},
};

struct Score {
  uint8_t winner;
  uint8_t loser;
};

// Drawn games: 0-0 up to a percent of 40, 1-1 to 75, 2-2 to 95, else 3-3.
uint8_t draw_goals(game::Game& g) {
  const uint16_t p = shell::random_percent(g);
  if (p <= 40) return 0;
  if (p <= 75) return 1;
  if (p <= 95) return 2;
  return 3;
}

// A margin percent picks the winning margin's row; a score percent the score in it.
struct MarginRow {
  uint8_t margin_limit;
  uint8_t low_limit;     // score percent at most this: the lowest score of the row
  uint8_t middle_limit;  // at most this: the middle score; above: the highest
  Score scores[3];
};

constexpr MarginRow kMarginRows[] = {
    {50, 60, 95, {{1, 0}, {2, 1}, {3, 2}}},
    {75, 70, 95, {{2, 0}, {3, 1}, {4, 2}}},
    {90, 55, 95, {{3, 0}, {4, 1}, {5, 2}}},
    {95, 60, 99, {{4, 0}, {5, 1}, {5, 1}}},  // two scores: every percent above 60 is 5-1
};
constexpr Score kWidestWin = {5, 0};

Score win_score(game::Game& g) {
  const uint16_t m = shell::random_percent(g);
  for (const MarginRow& row : kMarginRows) {
    if (m > row.margin_limit) continue;
    const uint16_t s = shell::random_percent(g);
    if (s <= row.low_limit) return row.scores[0];
    return s <= row.middle_limit ? row.scores[1] : row.scores[2];
  }
  return kWidestWin;  // no score percent is drawn
}

Result draw_result(game::Game& g, const Odds& odds) {
  const uint16_t p = shell::random_percent(g);
  if (p <= odds.home_win) return kHomeWin;
  return p <= odds.home_win + odds.draw ? kDraw : kAwayWin;
}

void count_first_eleven(game::Game& g, data::ClubIndex club) {
  if (club == g.world.managed_club() || !data::in_table(club)) return;  // the weekly update counts his
  const data::ClubRecord record = g.world.club(club);
  for (int slot = 0; slot < kFirstEleven && record.player(slot) != data::kNoPlayer; ++slot) {
    const data::PlayerRecord p = g.world.player(record.player(slot));
    p.season_games() += 1;
    p.career_games() += 1;
  }
}

}  // namespace

void prepare_match(game::Game& g, data::ClubNumber home, data::ClubNumber away, season::FixturePair& pair) {
  data::MatchRecord& match = g.season.match;
  match.home = pair.home = data::index_of(home);
  match.away = pair.away = data::index_of(away);
  match.home_strength = squad::team_strength(g, match.home);
  match.away_strength = squad::team_strength(g, match.away);
  count_first_eleven(g, match.home);
  count_first_eleven(g, match.away);
}

int result_index(uint16_t home_strength, uint16_t away_strength) {
  const int index = home_strength / 10 - away_strength / 10 + 10;
  return index < 0 ? 0 : index >= kOddsLines ? kOddsLines - 1 : index;
}

void simulate_result(game::Game& g) {
  data::MatchRecord& match = g.season.match;
  match.home_goals = match.away_goals = 0;
  const Result result = draw_result(g, kResultOdds[result_index(match.home_strength, match.away_strength)]);
  match.result = result;
  if (result == kDraw) {
    match.home_goals = match.away_goals = draw_goals(g);
    return;
  }
  const Score score = win_score(g);
  match.home_goals = result == kHomeWin ? score.winner : score.loser;
  match.away_goals = result == kHomeWin ? score.loser : score.winner;
}

}  // namespace season
