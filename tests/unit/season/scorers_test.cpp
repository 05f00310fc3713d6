// Scorers of simulated goals and the result card that shows them.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "career/new_game.h"
#include "season/result_card.h"
#include "season/scorers.h"
#include "shell/random.h"
#include "support/screen_check.h"
#include "support/squad_builder.h"
#include "support/test_rig.h"
#include "text/layout.h"
#include "text/script.h"
#include "display/ega/ega_pages.h"

namespace {

using data::World;

constexpr data::ClubIndex kFirstDivisionClub{3};
constexpr data::ClubIndex kEuropeanClub{25};  // MALMO

class Scorers : public ::testing::Test {
 protected:
  Scorers() : rig_("wait 100000\n") {
    for (int r = data::kFirstForeign; r <= data::kLastForeign; ++r) {
      w().record(data::RecordNumber(r)).set_name("FOREIGN " + std::to_string(r));
    }
  }
  game::Game& g() { return rig_.game(); }
  World& w() { return rig_.game().world; }
  // The clock stands still in these tests, so each goal starts from a state of a
  // seeded sequence rather than running the generator on by itself.
  data::PlayerRef scorer_of(data::ClubIndex club) {
    g().random_state = static_cast<uint16_t>(states_());
    return season::pick_scorer(g(), club);
  }
  test::TestRig rig_;
  std::mt19937 states_{1988};
};

TEST_F(Scorers, AEuropeanGoalGoesToAFreeForeignInternationalWhoGainsAGame) {
  for (int r = data::kFirstForeign; r <= data::kLastForeign; ++r) w().record(data::RecordNumber(r)).set_contracted(r != 490 && r != 520);
  std::map<int, int> goals;
  for (int n = 0; n < 60; ++n) ++goals[data::record_of(scorer_of(kEuropeanClub)).value];
  ASSERT_EQ(goals.size(), 2u);  // both, and nobody else
  for (const int r : {490, 520}) {
    const data::PlayerRecord p = w().record(data::RecordNumber(r));
    EXPECT_GT(goals[r], 0);
    EXPECT_EQ(p.season_goals(), goals[r]);
    EXPECT_EQ(p.career_goals(), goals[r]);
    EXPECT_EQ(p.season_games(), goals[r]);
    EXPECT_EQ(p.career_games(), goals[r]);
    EXPECT_EQ(p.shooting(), goals[r]);
  }
  EXPECT_EQ(w().record(data::RecordNumber(491)).season_goals(), 0);
}

TEST_F(Scorers, EveryForeignInternationalCanScoreAndNobodyBeyondThePool) {
  std::set<int> scorers;
  for (int n = 0; n < 800; ++n) scorers.insert(data::record_of(scorer_of(kEuropeanClub)).value);
  EXPECT_EQ(*scorers.begin(), data::kFirstForeign);
  EXPECT_EQ(*scorers.rbegin(), data::kLastForeign);
  EXPECT_EQ(scorers.size(), 40u);
}

TEST_F(Scorers, AFirstDivisionGoalGoesToTheFirstPickedPlayerOfTheDrawnPosition) {
  test::give_squad(g(), kFirstDivisionClub, 1,
                   {{data::kGoalkeeper}, {data::kLeftMidfield}, {data::kStriker, data::kAvailable}, {data::kStriker},
                    {data::kStriker}, {data::kRightWing, data::kInjured}});
  const data::PlayerRef scorer = data::ref_of(data::RecordNumber(4));
  w().record(data::RecordNumber(4)).shooting() = 70;
  for (int n = 0; n < 4; ++n) EXPECT_EQ(scorer_of(kFirstDivisionClub), scorer);
  const data::PlayerRecord p = w().record(data::RecordNumber(4));
  EXPECT_EQ(p.shooting(), 74);  // four goals, four more
  EXPECT_EQ(p.season_goals(), 4);
  EXPECT_EQ(p.career_goals(), 4);
  EXPECT_EQ(p.season_games(), 0);  // his games are counted elsewhere
  EXPECT_EQ(w().record(data::RecordNumber(5)).season_goals(), 0);
  p.shooting() = 255;  // a byte with no upper limit of its own
  scorer_of(kFirstDivisionClub);
  EXPECT_EQ(p.shooting(), 0);
}

TEST_F(Scorers, PositionsScoreInTheShareOfTheirRuns) {
  // One picked player for each position; goalkeepers and left midfielders never score,
  // and a draw of 85-99 is made again, so the shares are out of 85.
  const struct {
    uint8_t position;
    int percents;
  } runs[] = {{data::kGoalkeeper, 0},      {data::kLeftBack, 2},        {data::kRightBack, 3},
              {data::kCentreDefender, 10}, {data::kLeftMidfield, 0},    {data::kCentreMidfield, 15},
              {data::kRightMidfield, 15},  {data::kLeftWing, 10},       {data::kStriker, 20},
              {data::kRightWing, 10}};
  std::vector<test::PlayerTemplate> squad;
  for (const auto& run : runs) squad.push_back({run.position});
  test::give_squad(g(), kFirstDivisionClub, 1, squad);
  constexpr int kGoals = 8500;
  std::map<uint8_t, int> goals;
  for (int n = 0; n < kGoals; ++n) ++goals[w().player(scorer_of(kFirstDivisionClub)).position()];
  for (const auto& run : runs) {
    const double expected = kGoals * run.percents / 85.0;
    const double sd = std::sqrt(expected * (1 - run.percents / 85.0));
    EXPECT_NEAR(goals[run.position], expected, 4 * sd + 0.1 * expected) << int{run.position};
  }
}

TEST_F(Scorers, AClubWithNobodyWhoCanScoreGivesNoScorer) {
  test::give_squad(g(), kFirstDivisionClub, 1,
                   {{data::kGoalkeeper}, {data::kLeftMidfield}, {data::kStriker, data::kAvailable},
                    {data::kNoPosition}});
  EXPECT_EQ(season::pick_scorer(g(), kFirstDivisionClub), data::kNoPlayer);
  EXPECT_EQ(season::pick_scorer(g(), data::ClubIndex(19)), data::kNoPlayer);  // no squad at all
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(w().record(data::RecordNumber(r)).season_goals(), 0);
  // A European club when every international is under contract.
  for (int r = data::kFirstForeign; r <= data::kLastForeign; ++r) w().record(data::RecordNumber(r)).set_contracted(true);
  EXPECT_EQ(season::pick_scorer(g(), kEuropeanClub), data::kNoPlayer);
}

TEST_F(Scorers, ASearchGoingRoundACycleEndsOnceTheClockMoves) {
  // Only a left back could score; from state 34 with the clock at 5 ticks the
  // generator never draws his percents (0 and 1) while the clock stands still.
  test::give_squad(g(), kFirstDivisionClub, 1, {{data::kGoalkeeper}, {data::kLeftBack}});
  test::set_tick_count(rig_.machine(), 5);
  g().random_state = 34;
  EXPECT_EQ(season::pick_scorer(g(), kFirstDivisionClub), data::ref_of(data::RecordNumber(2)));
  EXPECT_EQ(w().record(data::RecordNumber(2)).season_goals(), 1);
  EXPECT_GT(rig_.machine().tick_count(), 5u);
}

TEST_F(Scorers, ASearchThatNoClockCanHelpGivesUp) {
  // 8380 lies on a cycle of four states that never consults the clock: its percents
  // are 60, 70, 85 and 87, and only a left back (0 or 1) could score.
  test::give_squad(g(), kFirstDivisionClub, 1, {{data::kGoalkeeper}, {data::kLeftBack}});
  g().random_state = 8380;
  EXPECT_EQ(season::pick_scorer(g(), kFirstDivisionClub), data::kNoPlayer);
  EXPECT_EQ(w().record(data::RecordNumber(2)).season_goals(), 0);
}

// The card.

constexpr data::ClubIndex kHomeClub{1};  // ARSENAL
// Virtual time after `frames` frames, as the headless host counts it.
constexpr uint64_t elapsed_after(int frames) { return static_cast<uint64_t>(frames) * 1'000'000 / 60; }

class ResultCard : public ::testing::Test {
 protected:
  // A click on the top bar, which a card ignores, then one on line 18.
  ResultCard() : rig_("wait 50\ntopbar\nwait 50\nline 18 316\nwait 100000\n"), snapshots_(rig_) {
    for (int r = data::kFirstForeign; r <= data::kLastForeign; ++r) {
      w().record(data::RecordNumber(r)).set_name("INTER " + std::to_string(r));
    }
    const auto keeper = [](data::PlayerRecord& p) { p.set_name("KEEPER"); };
    const auto striker = [](data::PlayerRecord& p) { p.set_name("A.STRIKER"); };
    test::give_squad(g(), kHomeClub, 1,
                     {{data::kGoalkeeper, data::kPicked, keeper}, {data::kStriker, data::kPicked, striker}});
  }
  game::Game& g() { return rig_.game(); }
  World& w() { return rig_.game().world; }
  host::Picture drawn() { return rig_.page(display::ega::kCompositionPage); }
  bool blank_at(const host::Picture& picture, int x, int y) {
    return test::shows_at(picture, g(), std::string(12, ' '), x, y);
  }
  void scribble(int x, int y) { text::draw_layout(g(), text::Script().at(x, y).text("XXXXXXXXXXXX").bytes()); }
  test::TestRig rig_;
  test::Snapshots snapshots_;
};

TEST_F(ResultCard, ShowsTheClubsTheScoreAndTheScorersInTheirPlacesAndWaitsForALine) {
  const int rows[] = {78, 87, 96, 105, 114};
  for (const int row : rows) scribble(4, row), scribble(48, row);
  const season::FixturePair pair{kHomeClub, kEuropeanClub, 2, 3};
  season::show_result_card(g(), pair, text::Script().at(2, 33).text("A HEADING").bytes());

  // The click on the top bar did not end the wait; the one on line 18 did.
  // 50 frames, the top bar's click (4 frames), 50 more, and line 18 held 2 frames: the
  // card goes on as that button comes up.
  EXPECT_EQ(g().pc.elapsed_us(), elapsed_after(50 + 4 + 50 + 2));
  const host::Picture card = drawn();
  EXPECT_TRUE(test::shows_at(card, g(), "A HEADING", 2, 33));
  EXPECT_TRUE(test::shows_at(card, g(), "ARSENAL     ", 4, 60));
  EXPECT_TRUE(test::shows_at(card, g(), "2", 32, 60));
  EXPECT_TRUE(test::shows_at(card, g(), "3", 40, 60));
  EXPECT_TRUE(test::shows_at(card, g(), "MALMO       ", 48, 60));
  const auto& lines = g().season.scorer_lines;
  for (int k = 0; k < 5; ++k) {
    const int row = rows[k];
    if (k < 2) {
      EXPECT_EQ(lines[static_cast<std::size_t>(k)], data::ref_of(data::RecordNumber(2)));
      EXPECT_TRUE(test::shows_at(card, g(), "A.STRIKER   ", 4, row)) << row;
    } else {
      EXPECT_EQ(lines[static_cast<std::size_t>(k)], data::kNoPlayer);
      EXPECT_TRUE(blank_at(card, 4, row)) << row;
    }
    const data::PlayerRef away = lines[static_cast<std::size_t>(5 + k)];
    if (k < 3) {
      ASSERT_GE(data::record_of(away).value, data::kFirstForeign);
      ASSERT_LE(data::record_of(away).value, data::kLastForeign);
      EXPECT_TRUE(test::shows_at(card, g(), w().player(away).name_text(), 48, row)) << row;
    } else {
      EXPECT_EQ(away, data::kNoPlayer);
      EXPECT_TRUE(blank_at(card, 48, row)) << row;
    }
  }
  EXPECT_EQ(w().record(data::RecordNumber(2)).season_goals(), 2);
}

TEST_F(ResultCard, ASideWithMoreThanFiveGoalsHasEveryGoalCreditedAndFiveShown) {
  const season::FixturePair pair{kHomeClub, kEuropeanClub, 7, 1};
  season::show_result_card(g(), pair, {});
  EXPECT_EQ(w().record(data::RecordNumber(2)).season_goals(), 7);
  EXPECT_EQ(w().record(data::RecordNumber(2)).career_goals(), 7);
  EXPECT_EQ(w().record(data::RecordNumber(2)).shooting(), 77);
  const auto& lines = g().season.scorer_lines;
  const host::Picture card = drawn();
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(lines[static_cast<std::size_t>(k)], data::ref_of(data::RecordNumber(2)));
    EXPECT_TRUE(test::shows_at(card, g(), "A.STRIKER   ", 4, 78 + 9 * k));
  }
  EXPECT_TRUE(blank_at(card, 4, 123));  // nothing below the fifth line
  // The away side keeps its own lines: one scorer, four blanks.
  EXPECT_GE(data::record_of(lines[5]).value, data::kFirstForeign);
  for (std::size_t k = 6; k < 10; ++k) EXPECT_EQ(lines[k], data::kNoPlayer) << k;
  EXPECT_TRUE(test::shows_at(card, g(), w().player(lines[5]).name_text(), 48, 78));
  EXPECT_TRUE(blank_at(card, 48, 87));
  EXPECT_TRUE(test::shows_at(card, g(), "7", 32, 60));
}

TEST_F(ResultCard, AGoalWithNoPossibleScorerShowsABlankLine) {
  w().record(data::RecordNumber(2)).status() = data::kAvailable;  // only the keeper is picked
  scribble(4, 78);
  season::show_result_card(g(), {kHomeClub, kEuropeanClub, 1, 0}, {});
  EXPECT_EQ(g().season.scorer_lines[0], data::kNoPlayer);
  EXPECT_TRUE(blank_at(drawn(), 4, 78));
  EXPECT_TRUE(test::shows_at(drawn(), g(), "1", 32, 60));
}

}  // namespace
