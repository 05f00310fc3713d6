// The squad screen: the reserve game, the injury list and any club's player cards.

#include <gtest/gtest.h>

#include "data/squad.h"
#include "season/squad_screens.h"
#include "shell/random.h"
#include "shell/screens.h"
#include "squad/injury_list.h"
#include "squad/reserve_game.h"
#include "squad/squad_screen.h"
#include "support/squad_fixture.h"
#include "text/layout.h"
#include "text/script.h"
#include "display/ega/ega_pages.h"

namespace {

using test::player_name;
using test::row_of;
using test::row_text;
using test::squad_player;

// A copy of six values from a player record, so it keeps them when the game later changes that
// record. One changed value makes two copies unequal.
struct Ratings {
  uint8_t fitness, morale, tackling, heading, shooting, control;
  explicit Ratings(const data::PlayerRecord& p)
      : fitness(p.fitness()), morale(p.morale()), tackling(p.tackling()), heading(p.heading()),
        shooting(p.shooting()), control(p.control()) {}
  bool operator==(const Ratings&) const = default;
};

std::vector<Ratings> ratings_of(game::Game& g, int size) {
  std::vector<Ratings> all;
  for (int s = 0; s < size; ++s) all.emplace_back(squad_player(g, s));
  return all;
}

// With times 0 the result is empty, so a script for nobody fit goes straight to its final wait.
std::string repeated(const std::string& line, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += line;
  return s;
}

// ---- reserve_game

TEST(ReserveGame, OnlyOneBetweenTwoMatches) {
  test::TestRig rig("wait 100000\n");
  game::Game& g = rig.game();
  test::give_managed_squad(g, 15);
  // Marks the one permitted game as already played, so reserve_game refuses and changes no player.
  g.world.reserve_game_played() = 1;
  const auto before = ratings_of(g, 15);
  EXPECT_FALSE(squad::reserve_game(g).leave);
  EXPECT_EQ(test::written_rows(rig), (std::vector<int>{51, 60}));
  EXPECT_EQ(row_text(rig, 51), row_of({{5, "YOU CAN ONLY HAVE 1 RESERVE"}}));
  EXPECT_EQ(row_text(rig, 60), row_of({{7, "GAME BETWEEN EACH MATCH"}}));
  EXPECT_EQ(ratings_of(g, 15), before);
}

TEST(ReserveGame, ElevenChosenGainFitnessAndMoraleAndSomeSkill) {
  // Slot 0, then always the new first entry: slots 0-10 in order.
  test::TestRig rig(repeated("line 3 20\n", 11) + "wait 100000\n");
  game::Game& g = rig.game();
  test::give_managed_squad(g, 15);
  squad_player(g, 3).morale() = 99;   // not held at 99 here
  squad_player(g, 4).fitness() = 255;  // a byte: no cap, it wraps
  const auto before = ratings_of(g, 15);
  // Read after the squad is set up and just before the call, so that the replay starts from the
  // same random state as reserve_game.
  const uint16_t seed = g.random_state;
  squad::reserve_game(g);
  EXPECT_EQ(g.world.reserve_game_played(), 1);
  const auto after = ratings_of(g, 15);

  // The same draws, player by player: fitness 1-4, then a 1-in-8 chance for each skill in order.
  game::Game replay(g.pc, g.session);
  replay.random_state = seed;
  for (int s = 0; s < 11; ++s) {
    const Ratings& b = before[static_cast<std::size_t>(s)];
    const Ratings& a = after[static_cast<std::size_t>(s)];
    const int rise = shell::random_below_4(replay) + 1;
    // The cast keeps the sum a byte: slot 4 starts at 255, and a rise of 3 makes 258, which
    // becomes 2. As a plain int it would never match.
    EXPECT_EQ(a.fitness, static_cast<uint8_t>(b.fitness + rise)) << s;
    EXPECT_EQ(a.morale, b.morale + 1) << s;
    // A draw is made for each skill whether it rises or not. Leaving one out would shift every
    // later draw and spoil the values expected for the players that follow.
    EXPECT_EQ(a.tackling, b.tackling + (shell::random_below_8(replay) == 4)) << s;
    EXPECT_EQ(a.heading, b.heading + (shell::random_below_8(replay) == 4)) << s;
    EXPECT_EQ(a.shooting, b.shooting + (shell::random_below_8(replay) == 4)) << s;
    EXPECT_EQ(a.control, b.control + (shell::random_below_8(replay) == 4)) << s;
  }
  EXPECT_EQ(after[3].morale, 100);
  EXPECT_LT(after[4].fitness, 4);
  for (int s = 11; s < 15; ++s) EXPECT_TRUE(after[static_cast<std::size_t>(s)] == before[static_cast<std::size_t>(s)]) << s;

  // The eleven, in the order chosen, under their heading.
  EXPECT_EQ(row_text(rig, 42), row_of({{1, "PLAYERS CHOSEN = "}}));
  // Names lie 9 rows apart, from 60 for the first to 150 for the eleventh. Row 159, where a
  // twelfth would go, must stay blank.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(row_text(rig, 60 + 9 * i), row_of({{13, player_name(i)}})) << i;
  EXPECT_EQ(row_text(rig, 159), test::kBlankRow);
}

TEST(ReserveGame, InjuredAreRefusedAndTheListClosesUp) {
  // Line 4 is the injured slot 1: refused. Line 3 takes slot 0; then a look; the
  // right column's first line is slot 15; then line 4 (after slot 0 went, the entry
  // after the injured one) nine times.
  test::TestRig rig("line 4 20\nwait 2\nkey F2\nline 3 20\nwait 2\nkey F2\nline 3 200\n" + repeated("line 4 20\n", 9) +
                    "wait 100000\n");
  game::Game& g = rig.game();
  test::give_managed_squad(g, 17);
  squad_player(g, 1).status() = data::kInjured;
  squad_player(g, 2).status() = data::kPicked;
  squad_player(g, 3).status() = data::kSuspended;
  std::vector<std::vector<std::string>> looks;
  // Runs when the script presses F2, while reserve_game is still taking choices, so each press
  // saves the list as it stands at that moment.
  test::on_f2(g, [&] {
    std::vector<std::string> rows;
    for (int y = 24; y <= 177; y += 9) rows.push_back(row_text(rig, y));
    looks.push_back(rows);
  });
  const Ratings injured_before(squad_player(g, 1));
  squad::reserve_game(g);
  // Has to end the test on failure, since the lambda below indexes looks without a check.
  ASSERT_EQ(looks.size(), 2u);
  // Turns a pixel row back into an index: y 42 gives (42 - 24) / 9 = 2. Only rows 24 to 177 in
  // steps of 9 were saved.
  const auto row = [&](int look, int y) { return looks[static_cast<std::size_t>(look)][static_cast<std::size_t>((y - 24) / 9)]; };
  // Before any choice: fifteen on the left, two on the right.
  EXPECT_EQ(row(0, 24), row_of({{0, "NO. PLAYERS CHOSEN = 0"}}));
  EXPECT_EQ(row(0, 33), test::kBlankRow);
  EXPECT_EQ(row(0, 42), row_of({{6, "PLAYER 00"}, {22, "PLAYER 15"}}));
  EXPECT_EQ(row(0, 51), row_of({{6, "PLAYER 01"}, {22, "PLAYER 16"}}));
  EXPECT_EQ(row(0, 168), row_of({{6, "PLAYER 14"}}));
  // After slot 0: everyone moves up one row, PLAYER 15 back to the left, and the
  // row under the last name (PLAYER 16, now on the right's first row) is wiped.
  EXPECT_EQ(row(1, 24), row_of({{0, "NO. PLAYERS CHOSEN = 1"}}));
  EXPECT_EQ(row(1, 42), row_of({{6, "PLAYER 01"}, {22, "PLAYER 16"}}));
  EXPECT_EQ(row(1, 51), row_of({{6, "PLAYER 02"}}));
  EXPECT_EQ(row(1, 168), row_of({{6, "PLAYER 15"}}));

  const std::vector<int> order = {0, 16, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(row_text(rig, 60 + 9 * static_cast<int>(i)), row_of({{13, player_name(order[i])}})) << i;
  }
  EXPECT_TRUE(Ratings(squad_player(g, 1)) == injured_before);
  // The squad starts at morale 75, so 76 marks a player who took part and 75 one who did not.
  EXPECT_EQ(squad_player(g, 16).morale(), 76);
  EXPECT_EQ(squad_player(g, 3).morale(), 76);  // suspended players may play
  EXPECT_EQ(squad_player(g, 11).morale(), 75);
}

TEST(ReserveGame, FewerThanElevenFitPlayersEndTheChoiceWhenNobodyIsLeft) {
  // Slots from injured_from up are injured: nine fit of twelve, five of five, none of four, and an
  // empty squad.
  const struct {
    int size, injured_from;
  } cases[] = {{12, 9}, {5, 5}, {4, 0}, {0, 0}};
  for (const auto& c : cases) {
    const int fit = c.injured_from;
    // Exactly as many clicks as there are fit players; one more wait would run the script out.
    test::TestRig rig(repeated("line 3 20\n", fit) + "wait 100000\n");
    game::Game& g = rig.game();
    test::give_managed_squad(g, c.size);
    for (int s = c.injured_from; s < c.size; ++s) squad_player(g, s).status() = data::kInjured;
    EXPECT_NO_THROW(squad::reserve_game(g)) << c.size;
    // Set even when nobody could be chosen, so the last two cases also use up the one game between
    // matches.
    EXPECT_EQ(g.world.reserve_game_played(), 1);
    for (int s = 0; s < c.size; ++s) EXPECT_EQ(squad_player(g, s).morale(), s < fit ? 76 : 75) << c.size << " " << s;
    // The heading at row 42 is expected even with no names under it. Nine fit players fill rows 60
    // to 132, and nothing of the list they were chosen from may remain.
    std::vector<int> rows = {42};
    for (int i = 0; i < fit; ++i) rows.push_back(60 + 9 * i);
    EXPECT_EQ(test::written_rows(rig), rows) << c.size;
  }
}

// ---- injury_list

TEST(InjuryList, AllFit) {
  test::TestRig rig("wait 100000\n");
  game::Game& g = rig.game();
  test::give_managed_squad(g, 20);
  // Suspended is not injured, so this player must not turn up in the list.
  squad_player(g, 7).status() = data::kSuspended;
  // Old text at row 24 shows whether the area is cleared: at the end only row 69 may hold text.
  text::draw_layout(g, text::Script().at(0, 24).text("OLD TEXT").bytes());
  EXPECT_FALSE(squad::injury_list(g).leave);
  EXPECT_EQ(test::written_rows(rig), (std::vector<int>{69}));
  EXPECT_EQ(row_text(rig, 69), row_of({{9, "ALL PLAYERS ARE FIT"}}));
}

TEST(InjuryList, ThreeInjuredFillOneLineAndHalfTheNext) {
  test::TestRig rig("wait 100000\n");
  game::Game& g = rig.game();
  test::give_managed_squad(g, 20);
  const struct {
    int slot;
    uint8_t fitness;
  } injured[] = {{2, 55}, {5, 7}, {19, 100}};
  for (const auto& i : injured) {
    squad_player(g, i.slot).status() = data::kInjured;
    squad_player(g, i.slot).fitness() = i.fitness;
  }
  squad::injury_list(g);
  EXPECT_EQ(test::written_rows(rig), (std::vector<int>{24, 42, 51}));
  EXPECT_EQ(row_text(rig, 24), row_of({{2, "CF    NAME         CF    NAME"}}));
  // Each number starts under its CF, at column 2 or 21, with the name two spaces after it. The
  // name therefore shifts with the digits: column 6 after 55, 24 after 7, and 7 after 100.
  EXPECT_EQ(row_text(rig, 42), row_of({{2, "55  PLAYER 02"}, {21, "7  PLAYER 05"}}));
  EXPECT_EQ(row_text(rig, 51), row_of({{2, "100  PLAYER 19"}}));
}

// ---- view_player

TEST(ViewPlayer, AnyClubsPlayerCard) {
  test::TestRig rig("wait 2\nkey F2\nline 5 200\nwait 2\nkey F2\nline 4 20\nwait 100000\n");
  game::Game& g = rig.game();
  test::give_managed_squad(g, 3);
  const data::ClubRecord qpr = g.world.club(data::ClubIndex(11));
  qpr.set_player(0, data::ref_of(data::RecordNumber(300)));
  qpr.set_player(1, data::ref_of(data::RecordNumber(301)));
  g.world.record(data::RecordNumber(301)).set_name("J.OTHER");
  std::vector<std::string> looks;
  test::on_f2(g, [&] { looks.push_back(row_text(rig, 33) + "|" + row_text(rig, 24)); });
  EXPECT_FALSE(squad::view_player(g).leave);
  ASSERT_EQ(looks.size(), 2u);
  EXPECT_EQ(looks[0], row_of({{13, "CHOOSE TEAM"}}) + "|" + test::kBlankRow);
  EXPECT_EQ(looks[1].substr(40), row_of({{1, "CHOSEN TEAM:QPR"}}));
  EXPECT_EQ(g.focus.current_club, data::place_of(data::ClubIndex(11)));
  EXPECT_EQ(g.focus.current_player, data::ref_of(data::RecordNumber(301)));
  EXPECT_EQ(row_text(rig, 24), row_of({{0, "NAME:J.OTHER"}, {21, "TEAM:QPR"}}));
}

TEST(ViewPlayer, AClubWithNobodyLeftGivesUpAndClearsTheTextArea) {
  test::TestRig rig("line 13 200\nwait 100000\n");
  game::Game& g = rig.game();
  test::give_managed_squad(g, 3);
  EXPECT_FALSE(squad::view_player(g).leave);
  // No written row at all means that the team list is gone too, not just that no card was drawn.
  EXPECT_TRUE(test::written_rows(rig).empty());
}

// ---- the screen

TEST(SquadScreen, ButtonsOneToThreeOpenTheirHandlersAndTheTopBarRedrawsTheHub) {
  test::TestRig rig("button 4\nbutton 2\nwait 2\nkey F2\ntopbar\nwait 100000\n");
  game::Game& g = rig.game();
  test::give_managed_squad(g, 11);
  bool fit_shown = false;
  // Checked inside the hook because the hub replaces this text before run_screen returns. The flag
  // starts false, so a hook that never runs fails the test as well.
  test::on_f2(g, [&] { fit_shown = rig.page_shows(display::ega::kCompositionPage, "ALL PLAYERS ARE FIT"); });
  shell::run_screen(g, season::kSquadScreen);
  EXPECT_TRUE(fit_shown);
  EXPECT_TRUE(rig.page_shows(display::ega::kCompositionPage, "MANAGERS RECORD"));
}

}  // namespace
