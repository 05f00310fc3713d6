// Simulated results: the odds line of two strengths, the percent tests at each
// boundary of the odds, draw and score tables, and the distribution over many games.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "season/simulate.h"
#include "shell/random.h"
#include "support/test_rig.h"

namespace {

TEST(ResultIndex, StrengthTensAreComparedAndTheLineLimitedTo0To19) {
  struct Case {
    uint16_t home, away;
    int index;
  } cases[] = {
      {30, 59, 8},    // 3 - 5 + 10
      {50, 50, 10},   {59, 50, 10}, {50, 59, 10}, {60, 59, 11},
      {0, 100, 0},    {100, 0, 19},  // 20, limited
      {9, 100, 0},    {100, 9, 19},
      {0, 250, 0},    // -5, limited as a signed number
      {85, 20, 16},
  };
  for (const Case& c : cases) EXPECT_EQ(season::result_index(c.home, c.away), c.index) << c.home << " v " << c.away;
}

// A percent from `low` to `high`.
struct Draw {
  int low, high;
};

// The first generator state from which the next percents fall one in each range,
// and the state after them.
struct Seed {
  uint16_t start, end;
};

std::optional<Seed> seed_for(const std::vector<Draw>& draws) {
  std::optional<Seed> seed;
  test::state_giving([&](game::Game& g) {
    const uint16_t start = g.random_state;
    for (const Draw& d : draws) {
      const int v = shell::random_percent(g);
      if (v < d.low || v > d.high) return false;
    }
    seed = Seed{start, g.random_state};
    return true;
  });
  return seed;
}

struct Boundary {
  const char* what;
  uint16_t home_strength, away_strength;
  std::vector<Draw> draws;  // every percent the game draws, in order
  uint8_t result, home_goals, away_goals;
};

constexpr Draw kHomeWinAtLine10{0, 60};
constexpr Draw kDrawAtLine10{61, 80};
constexpr Draw kLowestScore{0, 55};  // the lowest score of every margin row

const Boundary kBoundaries[] = {
    // Line 10 (61 home, 20 draw): "at most" tests.
    {"home win at 60", 50, 50, {{60, 60}, {0, 50}, {0, 60}}, 1, 1, 0},
    {"draw at 61", 50, 50, {{61, 61}, {0, 40}}, 2, 0, 0},
    {"draw at 80", 50, 50, {{80, 80}, {41, 41}}, 2, 1, 1},
    {"away win at 81", 50, 50, {{81, 81}, {0, 50}, {0, 60}}, 3, 0, 1},
    // Line 0 (2 home, 3 draw), line 8 (40, 30) and line 19 (95, 3) from a strength of 100.
    {"line 0: home at 2", 0, 100, {{2, 2}, {0, 50}, {0, 60}}, 1, 1, 0},
    {"line 0: draw at 3", 0, 100, {{3, 3}, {0, 40}}, 2, 0, 0},
    {"line 0: draw at 5", 0, 100, {{5, 5}, {0, 40}}, 2, 0, 0},
    {"line 0: away at 6", 0, 100, {{6, 6}, {0, 50}, {0, 60}}, 3, 0, 1},
    {"line 8: home at 40", 30, 59, {{40, 40}, {0, 50}, {0, 60}}, 1, 1, 0},
    {"line 8: draw at 41", 30, 59, {{41, 41}, {0, 40}}, 2, 0, 0},
    {"line 8: draw at 70", 30, 59, {{70, 70}, {0, 40}}, 2, 0, 0},
    {"line 8: away at 71", 30, 59, {{71, 71}, {0, 50}, {0, 60}}, 3, 0, 1},
    {"line 19: home at 95", 100, 0, {{95, 95}, {0, 50}, {0, 60}}, 1, 1, 0},
    {"line 19: draw at 96", 100, 0, {{96, 96}, {0, 40}}, 2, 0, 0},
    {"line 19: draw at 98", 100, 0, {{98, 98}, {0, 40}}, 2, 0, 0},
    {"line 19: away at 99", 100, 0, {{99, 99}, {0, 50}, {0, 60}}, 3, 0, 1},
    // Draw scores.
    {"0-0 at 40", 50, 50, {kDrawAtLine10, {40, 40}}, 2, 0, 0},
    {"1-1 at 41", 50, 50, {kDrawAtLine10, {41, 41}}, 2, 1, 1},
    {"1-1 at 75", 50, 50, {kDrawAtLine10, {75, 75}}, 2, 1, 1},
    {"2-2 at 76", 50, 50, {kDrawAtLine10, {76, 76}}, 2, 2, 2},
    {"2-2 at 95", 50, 50, {kDrawAtLine10, {95, 95}}, 2, 2, 2},
    {"3-3 at 96", 50, 50, {kDrawAtLine10, {96, 96}}, 2, 3, 3},
    {"3-3 at 99", 50, 50, {kDrawAtLine10, {99, 99}}, 2, 3, 3},
    // Margins: the margin percent is drawn first, the score percent after it.
    {"margin 50", 50, 50, {kHomeWinAtLine10, {50, 50}, kLowestScore}, 1, 1, 0},
    {"margin 51", 50, 50, {kHomeWinAtLine10, {51, 51}, kLowestScore}, 1, 2, 0},
    {"margin 75", 50, 50, {kHomeWinAtLine10, {75, 75}, kLowestScore}, 1, 2, 0},
    {"margin 76", 50, 50, {kHomeWinAtLine10, {76, 76}, kLowestScore}, 1, 3, 0},
    {"margin 90", 50, 50, {kHomeWinAtLine10, {90, 90}, kLowestScore}, 1, 3, 0},
    {"margin 91", 50, 50, {kHomeWinAtLine10, {91, 91}, kLowestScore}, 1, 4, 0},
    {"margin 95", 50, 50, {kHomeWinAtLine10, {95, 95}, kLowestScore}, 1, 4, 0},
    {"margin 96: no score percent", 50, 50, {kHomeWinAtLine10, {96, 96}}, 1, 5, 0},
    {"margin 99: no score percent", 50, 50, {kHomeWinAtLine10, {99, 99}}, 1, 5, 0},
    // Scores within each margin row.
    {"1-0 at 60", 50, 50, {kHomeWinAtLine10, {0, 50}, {60, 60}}, 1, 1, 0},
    {"2-1 at 61", 50, 50, {kHomeWinAtLine10, {0, 50}, {61, 61}}, 1, 2, 1},
    {"2-1 at 95", 50, 50, {kHomeWinAtLine10, {0, 50}, {95, 95}}, 1, 2, 1},
    {"3-2 at 96", 50, 50, {kHomeWinAtLine10, {0, 50}, {96, 96}}, 1, 3, 2},
    {"2-0 at 70", 50, 50, {kHomeWinAtLine10, {51, 75}, {70, 70}}, 1, 2, 0},
    {"3-1 at 71", 50, 50, {kHomeWinAtLine10, {51, 75}, {71, 71}}, 1, 3, 1},
    {"3-1 at 95", 50, 50, {kHomeWinAtLine10, {51, 75}, {95, 95}}, 1, 3, 1},
    {"4-2 at 96", 50, 50, {kHomeWinAtLine10, {51, 75}, {96, 96}}, 1, 4, 2},
    {"3-0 at 55", 50, 50, {kHomeWinAtLine10, {76, 90}, {55, 55}}, 1, 3, 0},
    {"4-1 at 56", 50, 50, {kHomeWinAtLine10, {76, 90}, {56, 56}}, 1, 4, 1},
    {"4-1 at 95", 50, 50, {kHomeWinAtLine10, {76, 90}, {95, 95}}, 1, 4, 1},
    {"5-2 at 96", 50, 50, {kHomeWinAtLine10, {76, 90}, {96, 96}}, 1, 5, 2},
    {"4-0 at 60", 50, 50, {kHomeWinAtLine10, {91, 95}, {60, 60}}, 1, 4, 0},
    {"5-1 at 61", 50, 50, {kHomeWinAtLine10, {91, 95}, {61, 61}}, 1, 5, 1},
    {"5-1 at 99", 50, 50, {kHomeWinAtLine10, {91, 95}, {99, 99}}, 1, 5, 1},
    // The away side's win goes to the away side.
    {"away 4-1", 50, 50, {{81, 99}, {76, 90}, {56, 95}}, 3, 1, 4},
};

TEST(SimulateResult, EveryPercentTestActsAtItsBoundaryAndTheDrawsComeInOrder) {
  test::TestRig rig;
  game::Game& g = rig.game();
  for (const Boundary& b : kBoundaries) {
    const std::optional<Seed> seed = seed_for(b.draws);
    ASSERT_TRUE(seed) << "no generator state starts with the draws of " << b.what;
    g.random_state = seed->start;
    g.season.match = {.home = data::ClubIndex(3), .home_strength = b.home_strength, .home_goals = 9, .away = data::ClubIndex(4),
                      .away_strength = b.away_strength, .away_goals = 9, .result = 0};
    season::simulate_result(g);
    EXPECT_EQ(g.season.match.result, b.result) << b.what;
    EXPECT_EQ(g.season.match.home_goals, b.home_goals) << b.what;
    EXPECT_EQ(g.season.match.away_goals, b.away_goals) << b.what;
    EXPECT_EQ(g.random_state, seed->end) << b.what << ": a percent too many or too few";
    EXPECT_EQ(g.season.match.home, data::ClubIndex(3));
    EXPECT_EQ(g.season.match.away, data::ClubIndex(4));
  }
}

// The share of each outcome as the tables give it, with each percent equally likely.
struct Odds {
  double home, draw;
};
constexpr Odds kLines[20] = {{.03, .03}, {.06, .05}, {.11, .05}, {.11, .10}, {.11, .20}, {.11, .30}, {.21, .30},
                             {.31, .30}, {.41, .30}, {.51, .30}, {.61, .20}, {.71, .20}, {.81, .10}, {.86, .10},
                             {.86, .10}, {.91, .05}, {.91, .05}, {.96, .03}, {.96, .03}, {.96, .03}};
// 0-0, 1-1, 2-2, 3-3.
constexpr double kDrawScores[4] = {.41, .35, .20, .04};
// The margin rows: 50 or less, 51-75, 76-90, 91-95, 96-99.
constexpr double kMarginRows[5] = {.51, .25, .15, .05, .04};
// Winner-loser goals of every win, with the share of the margin row times the share in the row.
struct WinScore {
  int winner, loser;
  int row;
  double share;
};
constexpr WinScore kWinScores[] = {
    {1, 0, 0, .51 * .61}, {2, 1, 0, .51 * .35}, {3, 2, 0, .51 * .04}, {2, 0, 1, .25 * .71},
    {3, 1, 1, .25 * .25}, {4, 2, 1, .25 * .04}, {3, 0, 2, .15 * .56}, {4, 1, 2, .15 * .40},
    {5, 2, 2, .15 * .04}, {4, 0, 3, .05 * .61}, {5, 1, 3, .05 * .39}, {5, 0, 4, .04},
};

struct Tally {
  double expected = 0, variance = 0;
  int seen = 0;
  void expect(int trials, double p) {
    expected += trials * p;
    variance += trials * p * (1 - p);
  }
};

// Four standard deviations, and `slack` of the expected count more.
void check(const Tally& t, const std::string& what, double slack = 0) {
  EXPECT_NEAR(t.seen, t.expected, 4 * std::sqrt(t.variance) + slack * t.expected) << what;
}

TEST(SimulateResult, ManyGamesFollowTheOddsTheDrawScoresAndTheScoreTable) {
  test::TestRig rig;
  game::Game& g = rig.game();
  // Every odds line once, equal tens, a big difference, and 100 v 0, limited to line 19.
  struct Case {
    uint16_t home, away;
    int line;
  };
  std::vector<Case> cases = {{50, 50, 10}, {59, 50, 10}, {85, 20, 16}, {100, 0, 19}, {0, 100, 0}, {30, 59, 8}};
  for (int line = 1; line < 20; ++line) {
    const int home = line <= 10 ? 5 : (line - 10) * 10 + 5;
    const int away = line <= 10 ? (10 - line) * 10 + 5 : 5;
    if (line != 8 && line != 10 && line != 16) cases.push_back({uint16_t(home), uint16_t(away), line});
  }
  constexpr int kGames = 4000;
  constexpr double kCaseSlack = 0.05;
  // Consecutive percents of the game's generator are not quite independent, which
  // moves the split of a margin row between its scores by a few percent.
  constexpr double kScoreSlack = 0.06;
  // The game's generator is made for a few draws at a time with the clock moving
  // between them; each game here starts from a state of a seeded sequence instead.
  std::mt19937 states(20240611);
  Tally home_sum, draw_sum, away_sum;
  Tally draw_scores[4];
  std::vector<Tally> win_scores(std::size(kWinScores));
  std::vector<Tally> margin_rows(std::size(kMarginRows));
  int draws = 0, wins = 0;
  for (const Case& c : cases) {
    ASSERT_EQ(c.line, season::result_index(c.home, c.away)) << c.home << " v " << c.away;
    Tally home, draw, away;
    for (int n = 0; n < kGames; ++n) {
      g.random_state = static_cast<uint16_t>(states());
      g.season.match = {.home = data::ClubIndex(0), .home_strength = c.home, .home_goals = 0, .away = data::ClubIndex(1),
                        .away_strength = c.away, .away_goals = 0, .result = 0};
      season::simulate_result(g);
      const data::MatchRecord& m = g.season.match;
      ASSERT_GE(m.result, 1);
      ASSERT_LE(m.result, 3);
      // The result code agrees with the goals.
      ASSERT_EQ(m.result, m.home_goals > m.away_goals ? 1 : m.home_goals == m.away_goals ? 2 : 3);
      home.seen += m.result == 1;
      draw.seen += m.result == 2;
      away.seen += m.result == 3;
      if (m.result == 2) {
        ASSERT_LE(m.home_goals, 3);
        ++draw_scores[m.home_goals].seen;
        ++draws;
        continue;
      }
      ++wins;
      const int winner = std::max(m.home_goals, m.away_goals), loser = std::min(m.home_goals, m.away_goals);
      bool known = false;
      for (std::size_t k = 0; k < std::size(kWinScores); ++k) {
        if (kWinScores[k].winner != winner || kWinScores[k].loser != loser) continue;
        win_scores[k].seen++;
        margin_rows[static_cast<std::size_t>(kWinScores[k].row)].seen++;
        known = true;
      }
      ASSERT_TRUE(known) << winner << "-" << loser;
    }
    const Odds& o = kLines[c.line];
    home.expect(kGames, o.home);
    draw.expect(kGames, o.draw);
    away.expect(kGames, 1 - o.home - o.draw);
    const std::string what = std::to_string(c.home) + " v " + std::to_string(c.away);
    check(home, what + ": home wins", kCaseSlack);
    check(draw, what + ": draws", kCaseSlack);
    check(away, what + ": away wins", kCaseSlack);
    for (auto [sum, one] : {std::pair{&home_sum, &home}, {&draw_sum, &draw}, {&away_sum, &away}}) {
      sum->seen += one->seen;
      sum->expected += one->expected;
      sum->variance += one->variance;
    }
  }
  check(home_sum, "home wins of all cases");
  check(draw_sum, "draws of all cases");
  check(away_sum, "away wins of all cases");
  for (int k = 0; k < 4; ++k) {
    draw_scores[k].expect(draws, kDrawScores[k]);
    check(draw_scores[k], std::to_string(k) + "-" + std::to_string(k) + " draws");
  }
  for (std::size_t k = 0; k < std::size(kMarginRows); ++k) {
    margin_rows[k].expect(wins, kMarginRows[k]);
    check(margin_rows[k], "margin row " + std::to_string(k + 1));
  }
  for (std::size_t k = 0; k < std::size(kWinScores); ++k) {
    win_scores[k].expect(wins, kWinScores[k].share);
    check(win_scores[k], std::to_string(kWinScores[k].winner) + "-" + std::to_string(kWinScores[k].loser) + " wins",
          kScoreSlack);
  }
}

}  // namespace
