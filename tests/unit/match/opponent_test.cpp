// The opponent's rules: who chases, where the others go, and the kick lengths.

#include <gtest/gtest.h>

#include "match/match.h"
#include "match/movement.h"
#include "match/opponent.h"
#include "match/tables.h"
#include "support/match_rig.h"

namespace {

using match_test::MatchRig;

// The side of the last touch picks the rules under test: kManagedSide makes the opponents defend,
// kOpponentSide makes them attack. Tests that depend on the dribbler or the countdown set those
// themselves.
class Opponent : public ::testing::Test {
 protected:
  // Every opponent at his home position, the ball at (bx, by), far from them all
  // unless the test moves someone next to it.
  void setup(int bx, int by, uint8_t last_touch) {
    r.freeze_in_play(bx, by);
    r.m().last_touch_side = last_touch;
    for (int slot = 0; slot < match::kSlots; ++slot) {
      const match::Spot s = match::OpponentLayout[static_cast<std::size_t>(slot)];
      MatchRig::place(r.opponent(slot), s.x, s.y);
    }
  }
  // Puts everyone at x 5, which is 30 left of even the leftmost ball used with it (x 35) and so
  // outside the 20 pixels that count as near. Call it after setup, which puts the players back at
  // home, and before placing the ones under test.
  void away_from_ball() {
    for (int slot = 0; slot < match::kSlots; ++slot) MatchRig::place(r.opponent(slot), 5, 60 + slot);
  }
  match::Spot target(int slot) { return {r.opponent(slot).target_x, r.opponent(slot).target_y}; }
  MatchRig r;
};

// Starting from 0 the rules run on frames 1, 7 and 13. Slot 3 is put back at (1, 1) before each
// call so that a target left by an earlier pass is not counted twice.
TEST_F(Opponent, TheRulesRunOnEverySixthFrameOfPlay) {
  setup(200, 56, match::kManagedSide);
  r.m().behaviour_countdown = 0;
  int passes = 0;
  for (int f = 0; f < 18; ++f) {
    MatchRig::place(r.opponent(3), 1, 1);
    match::opponent_behaviour(r.g());
    if (r.opponent(3).target_x == 242) ++passes;
  }
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(r.m().behaviour_countdown, 0);  // reloaded with 5 on frame 13, then 14-18
}

// Chasers are taken in slot order, not by distance: slot 6 is the closest to the ball but comes
// after 2 and 4, so he gets no chase. The second chaser is allowed with the ball at x 250 but not
// at 244.
TEST_F(Opponent, DefendingDeepTwoNearbyPlayersChaseTheSecondFourPixelsRightElsewhereOnlyOne) {
  setup(250, 60, match::kManagedSide);
  away_from_ball();
  MatchRig::place(r.opponent(2), 240, 55);
  MatchRig::place(r.opponent(4), 260, 70);
  MatchRig::place(r.opponent(6), 255, 62);
  match::opponent_pass(r.g());
  EXPECT_EQ(target(2).x, 250);
  EXPECT_EQ(target(2).y, 60);
  EXPECT_EQ(target(4).x, 254);
  EXPECT_EQ(target(6).x, 210 + 30);  // not a third chaser: home, moved up (x 251 moves him more)
  EXPECT_EQ(r.m().chaser_count, 2);
  EXPECT_FALSE(r.opponent(2).standing());

  setup(244, 60, match::kManagedSide);
  away_from_ball();
  MatchRig::place(r.opponent(2), 240, 55);
  MatchRig::place(r.opponent(4), 250, 70);
  match::opponent_pass(r.g());
  EXPECT_EQ(target(2).x, 244);
  EXPECT_EQ(target(4).x, 244);  // a defender at home: x 244, y 77
  // The ball is at x 244 too, so the x of his target does not tell a chase from going home; the y
  // and the chaser count do.
  EXPECT_EQ(target(4).y, 77);
  EXPECT_EQ(r.m().chaser_count, 1);
}

TEST_F(Opponent, DefendingTheGoalkeeperChasesLikeAnyoneAndFallsBackWithTheBallFarLeft) {
  setup(280, 50, match::kManagedSide);
  match::opponent_pass(r.g());
  EXPECT_EQ(target(0).x, 280);  // within 20 across and 15 down
  setup(100, 30, match::kManagedSide);
  match::opponent_pass(r.g());
  // 20 left of the goalkeeper's home x of 290. Slot 3 likewise drops 20, from 242 to 222.
  EXPECT_EQ(target(0).x, 270);
  EXPECT_EQ(target(0).y, 57);
  EXPECT_EQ(target(8).x, 157);
  EXPECT_EQ(target(8).y, 30);  // slot 8 takes the ball's y
  EXPECT_EQ(target(3).x, 222);
}

TEST_F(Opponent, DefendingTheLinesShiftAcrossWithTheBall) {
  setup(200, 30, match::kManagedSide);
  MatchRig::place(r.opponent(7), 208, 93);  // y >= 85 with the ball high: up 12
  MatchRig::place(r.opponent(2), 240, 20);
  match::opponent_pass(r.g());
  EXPECT_EQ(target(7).y, 81);
  EXPECT_EQ(target(2).y, 20);
  setup(200, 90, match::kManagedSide);
  match::opponent_pass(r.g());
  EXPECT_EQ(target(2).y, 32);  // y <= 36 with the ball low: down 12
  EXPECT_EQ(target(5).y, 37);
  // Deep in their half: defenders to the ball's x + 2, the rest up the pitch.
  setup(300, 80, match::kManagedSide);
  away_from_ball();
  MatchRig::place(r.opponent(1), 100, 100);
  MatchRig::place(r.opponent(7), 100, 90);
  MatchRig::place(r.opponent(9), 100, 70);
  match::opponent_pass(r.g());
  EXPECT_EQ(target(1).x, 302);
  // The shifts add up: the 30 that slot 6 got with the ball at x 250, 20 more for a ball farther
  // right, and 3 for this slot, giving 261. Slot 9 gets only the first two, 159 + 50 = 209.
  EXPECT_EQ(target(7).x, 208 + 30 + 20 + 3);
  EXPECT_EQ(target(7).y, 93 - 12);
  EXPECT_EQ(target(9).x, 159 + 30 + 20);
  EXPECT_EQ(target(9).y, 80);
}

TEST_F(Opponent, AttackingOneChaserTwoRightOfTheBallDefendersClearAndTheKeeperOnlyComesOutDeep) {
  setup(245, 57, match::kOpponentSide);
  away_from_ball();
  MatchRig::place(r.opponent(0), 250, 57);
  MatchRig::place(r.opponent(3), 240, 60);
  match::opponent_pass(r.g());
  // He is only 5 pixels from the ball, but passing him over leaves the one chase free for slot 3,
  // and a defender's chase sets the clearance length. With the ball at x 255 the goalkeeper is
  // considered first and takes the chase himself.
  EXPECT_EQ(target(0).x, 290);  // not considered below x 250: home
  EXPECT_EQ(target(3).x, 247);
  EXPECT_EQ(target(3).y, 57);
  EXPECT_EQ(r.g().kick_length[match::kOpponentSide], match::kClearance);
  setup(255, 57, match::kOpponentSide);
  away_from_ball();
  MatchRig::place(r.opponent(0), 260, 57);
  MatchRig::place(r.opponent(3), 260, 60);
  match::opponent_pass(r.g());
  EXPECT_EQ(target(0).x, 257);
  EXPECT_EQ(target(3).x, 242);  // only one chaser
}

// The runs of the same chaser are 1, 2 for slot 5 and then 1, 2, 3 for slot 6. The third in a row
// passes and clears the count, but slot 6 stays the recorded dribbler.
TEST_F(Opponent, AMidfielderChasingThreePassesInARowPassesOnTheThirdAnotherRestartsTheCount) {
  setup(180, 56, match::kOpponentSide);
  away_from_ball();
  r.m().dribbler_slot = 0;
  const int order[] = {5, 5, 6, 6, 6};
  const uint8_t kicks[] = {match::kDribble, match::kDribble, match::kDribble, match::kDribble, match::kPass};
  for (int i = 0; i < 5; ++i) {
    // Slot 5 has to be cleared away again each time: left near the ball, he would take the chase
    // ahead of slot 6.
    away_from_ball();
    MatchRig::place(r.opponent(order[i]), 175, 56);
    match::opponent_pass(r.g());
    EXPECT_EQ(r.g().kick_length[match::kOpponentSide], kicks[i]) << i;
  }
  EXPECT_EQ(r.m().dribble_count, 0);
  EXPECT_EQ(r.m().dribbler_slot, 6);
}

// The nudge changes the player's own y by 2 at once, not his target, and leads away from the
// middle: up from 30, 40 and 50, down from 70 and 90. Slot 5 gets it with the ball at x 150 but
// not at 170, and shoots at 35 but still dribbles at 50.
TEST_F(Opponent, DribblersAndForwardsNudgeThemselvesNearTheLeftGoalAndShoot) {
  struct Case {
    int slot, bx, by;
    int y_after;
    uint8_t kick;
  };
  // Each from y = by.
  const Case cases[] = {
      {5, 150, 30, 28, match::kDribble}, {5, 150, 90, 92, match::kDribble}, {5, 170, 30, 30, match::kDribble},
      {5, 50, 40, 38, match::kDribble},  {5, 35, 70, 72, match::kShot},     {9, 40, 90, 90, match::kPass},
      {9, 40, 50, 48, match::kPass},     {9, 40, 20, 20, match::kDribble},  {2, 40, 50, 50, match::kClearance},
  };
  for (const Case& c : cases) {
    setup(c.bx, c.by, match::kOpponentSide);
    away_from_ball();
    // Makes each case start a new run. Slot 5 chases in five cases in a row and would otherwise
    // pass on the third instead of dribbling.
    r.m().dribbler_slot = 0;
    MatchRig::place(r.opponent(c.slot), c.bx + 10, c.by);
    match::opponent_pass(r.g());
    EXPECT_EQ(r.opponent(c.slot).y, c.y_after) << c.slot << " " << c.bx << "," << c.by;
    EXPECT_EQ(r.g().kick_length[match::kOpponentSide], c.kick) << c.slot << " " << c.bx << "," << c.by;
    EXPECT_EQ(target(c.slot).x, c.bx + 2);
  }
}

TEST_F(Opponent, AttackingDefendersAndForwardsMoveUpWithTheBallAndMidfieldersFollowIt) {
  struct Forward {
    int bx;
    int x8;
  };
  // The forward's x goes in steps by the ball's position instead of keeping a fixed distance: 123
  // left of a ball at 300, but only 23 left of one at 120.
  for (const Forward& c : {Forward{300, 177}, Forward{240, 167}, Forward{200, 157}, Forward{150, 127},
                           Forward{120, 97}}) {
    setup(c.bx, 20, match::kOpponentSide);
    away_from_ball();
    for (int slot = 8; slot <= 10; ++slot) {
      const match::Spot s = match::OpponentLayout[static_cast<std::size_t>(slot)];
      MatchRig::place(r.opponent(slot), s.x, s.y);
    }
    MatchRig::place(r.opponent(8), 5, 60);  // the ball is right of him: no rush to it
    match::opponent_pass(r.g());
    EXPECT_EQ(target(8).x, c.x8) << c.bx;
  }
  // The ball level with a forward or left of him: just right of it, 8 lower.
  setup(100, 40, match::kOpponentSide);
  away_from_ball();
  MatchRig::place(r.opponent(9), 130, 72);
  MatchRig::place(r.opponent(10), 150, 14);
  match::opponent_pass(r.g());
  EXPECT_EQ(target(9).x, 105);
  // The 8 is added to the player's own y, 72 + 8, not to the ball's 40.
  EXPECT_EQ(target(9).y, 80);
  EXPECT_EQ(target(10).x, 105);  // his keep-inside x + 6 is overwritten
  // At y 14 the touchline rule comes first and sets y 13; the run to the ball then adds its 8 to
  // that and puts its own x, 100 + 5, over the other one.
  EXPECT_EQ(target(10).y, 13 + 8);
  EXPECT_EQ(target(1).x, 246 - 40);
  setup(70, 60, match::kOpponentSide);
  away_from_ball();
  match::opponent_pass(r.g());
  EXPECT_EQ(target(1).x, 246 - 75);
  EXPECT_EQ(target(7).x, 70 + 28);
  EXPECT_EQ(target(7).y, 90);
  EXPECT_EQ(target(5).y, 28);
  // With the ball at (70, 60) he goes 17 right of it and 18 above. With it at (220, 50) he keeps
  // his home x of 210, level with the ball.
  EXPECT_EQ(target(6).x, 87);
  EXPECT_EQ(target(6).y, 42);
  setup(220, 50, match::kOpponentSide);
  away_from_ball();
  match::opponent_pass(r.g());
  EXPECT_EQ(target(6).x, 210);
  EXPECT_EQ(target(6).y, 50);
  EXPECT_EQ(target(5).x, 220);
}

}  // namespace
