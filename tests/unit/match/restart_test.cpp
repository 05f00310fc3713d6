// Kick-off placement and the restarts of play.

#include <gtest/gtest.h>

#include "match/match.h"
#include "match/movement.h"
#include "match/restarts.h"
#include "match/tables.h"
#include "support/match_rig.h"

namespace {

using match_test::MatchRig;

// The first run of the state routine only prepares the kick-off: it lines all 22 players up along
// y 0, fills the draw list, places the ball and sets walking targets. The walking and the change
// to play come from later frames, so the checks before frames_until_not still see the start
// positions.
TEST(MatchKickOff, AtMinute0EveryoneWalksOnFromTheTopEdgeToHisLayoutPlace) {
  MatchRig r(true, 3);  // 5-3-2
  match::run_state_routine(r.g());
  EXPECT_EQ(r.m().state, match::kKickOff | match::kPrepared);
  for (int i = 0; i < match::kPlayerCount; ++i) {
    // Objects run through the managed eleven first and then the opponent's, so i = 11 is the
    // opponent's goalkeeper, at x 12 * 11 = 132.
    const match::MatchObject& p = r.object(match::kFirstManaged + i);
    EXPECT_EQ(p.x, 12 * i);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.flags, 0);
    EXPECT_EQ(r.m().draw_list[static_cast<std::size_t>(i)], match::kFirstManaged + i);
  }
  EXPECT_EQ(r.m().draw_list[22], match::kBall);
  EXPECT_EQ(r.ball().x, 155);
  EXPECT_EQ(r.ball().y, 56);
  EXPECT_EQ(r.g().kick_length[0], 10);
  EXPECT_EQ(r.g().kick_length[1], 10);
  // The opponent kicked off last at program start: slots 8 and 10 stand back, his 8 steps up.
  EXPECT_EQ(r.managed(8).target_x, 155 - 22);
  EXPECT_EQ(r.managed(10).target_x, 153 - 22);
  EXPECT_EQ(r.managed(9).target_x, 118);
  EXPECT_EQ(r.opponent(8).target_x, 157);
  EXPECT_EQ(r.opponent(8).target_y, 57);
  EXPECT_EQ(r.managed(0).animation, match::kGoalkeeperKind);
  EXPECT_EQ(r.opponent(0).animation, match::kGoalkeeperKind);
  EXPECT_EQ(r.opponent(1).animation, match::kOpponentKind);

  // They walk until everyone stands; the clock starts then, and not before.
  // The longest walk is the opponent's goalkeeper's, 158 pixels from x 132 to 290, a
  // pixel a frame; then a frame finds him standing and the next one starts play.
  const int frames = r.frames_until_not(match::kKickOff, 2000);
  EXPECT_EQ(frames, 158 + 2);
  EXPECT_EQ(r.m().state, match::kPlay);
  for (int slot = 0; slot < match::kSlots; ++slot) {
    const match::Spot s = match::FormationLayouts[3][static_cast<std::size_t>(slot)];
    // Only y can be held to the layout for every slot, since the kick-off shifts the x of some, as
    // of slots 8 and 10 above.
    EXPECT_EQ(r.managed(slot).y, s.y) << slot;
  }
  EXPECT_EQ(r.m().game_minute, 0);
}

TEST(MatchKickOff, LaterKickOffsStartFromWherePlayersStandAndTheManagedSideTakesItsOwn) {
  MatchRig r;
  r.freeze_in_play(150, 50);
  // With the clock past minute 0 the routine leaves the players where they are and only gives them
  // targets, so slot 3 must still be at (200, 30) afterwards.
  r.m().game_minute = 12;
  MatchRig::place(r.managed(3), 200, 30);
  MatchRig::place(r.object(match::kPointer), 0, 50);
  // The flags are compared as a whole below, so both kHolding and the low bit have to be gone and
  // kStanding alone left.
  r.m().pointer().flags = match::kStanding | match::kHolding | 0x01;
  r.m().last_touch_side = match::kManagedSide;
  match::set_state(r.g(), match::kKickOff);
  match::run_state_routine(r.g());
  EXPECT_EQ(r.managed(3).x, 200);
  EXPECT_EQ(r.managed(3).y, 30);
  EXPECT_EQ(r.managed(8).target_x, 155);
  // 177 is 22 to the right of the centre spot's x 155, as 133 was 22 to the left of it for the
  // managed slot 8 in the test above: the side not kicking off is the one that stands back.
  EXPECT_EQ(r.opponent(8).target_x, 177);
  EXPECT_EQ(r.m().pointer().flags, match::kStanding);  // the held player is dropped
}

TEST(MatchRestarts, CornersPutTheBallOnTheSpotAndARandomOutfieldTakerJustOutside) {
  struct Case {
    uint16_t state;
    int last_y;
    int spot_x, spot_y, taker_dx, taker_dy;
    uint8_t side;
    uint8_t kick;
  };
  // last_y picks the corner: 55 still gives the upper spot at the right end, 56 already the lower
  // one at the left end. The taker goes four pixels further out on both axes, so the first case
  // sends him to (23 - 4, 14 - 4) = (19, 10).
  const Case cases[] = {
      {match::kCornerToOpponent, 20, 23, 14, -4, -4, match::kOpponentSide, 50},
      {match::kCornerToOpponent, 56, 5, 103, -4, 4, match::kOpponentSide, 50},
      {match::kCornerToManaged, 55, 287, 14, 4, -4, match::kManagedSide, 50},
      {match::kCornerToManaged, 90, 305, 103, 4, 4, match::kManagedSide, 50},
  };
  for (const Case& c : cases) {
    MatchRig r;
    r.freeze_in_play(0, 0);
    // The ball itself was put at (0, 0), so the choice of corner rests on last_ball_y, which has
    // to be set before the routine runs.
    r.m().last_ball_y = static_cast<int16_t>(c.last_y);
    match::set_state(r.g(), c.state);
    match::run_state_routine(r.g());
    EXPECT_EQ(r.ball().x, c.spot_x);
    EXPECT_EQ(r.ball().y, c.spot_y);
    const int taker = r.m().restart_taker;
    // A taker of the wrong side would make the slot worked out next meaningless, so a failure ends
    // the test here.
    ASSERT_EQ(match::side_of(taker), c.side);
    const int slot = taker - match::object_of(c.side, 0);
    EXPECT_GE(slot, 1);
    EXPECT_LE(slot, 10);
    EXPECT_EQ(r.object(taker).target_x, c.spot_x + c.taker_dx);
    EXPECT_EQ(r.object(taker).target_y, c.spot_y + c.taker_dy);
    // The goalkeepers are not moved up with the rest.
    EXPECT_EQ(r.opponent(0).target_x, 290);
    EXPECT_EQ(r.managed(0).target_x, 18);
    // The others move up by the corner's offsets (slot 3 shown, unless he takes it).
    const bool opponent_takes = c.state == match::kCornerToOpponent;
    // The taker is drawn at random, so slot 3 may be he, with a target beside the ball. Only the
    // side taking the corner can have that; the other side's slot 3 is checked in every run.
    if (!opponent_takes || slot != 3) {
      EXPECT_EQ(r.opponent(3).target_x, opponent_takes ? 242 - 120 : 242 + 25);
    }
    if (opponent_takes || slot != 3) {
      EXPECT_EQ(r.managed(3).target_x, opponent_takes ? 74 : 74 + 80);
    }
    // Play resumes once the taker stands, with him walking into the ball.
    r.frames_until_not(c.state, 1000);
    EXPECT_EQ(r.m().number(), match::kPlay);
    EXPECT_EQ(r.g().kick_length[c.side], c.kick);
  }
}

TEST(MatchRestarts, GoalKicksToTheManagedSideWaitForHimAndTheOpponentsKeeperKicksLeft) {
  MatchRig r;
  r.freeze_in_play(0, 0);
  // At this end 60 already picks the lower spot, y 66, while at the other end 62 still picks the
  // upper one, y 47: the two ends do not share a threshold.
  r.m().last_ball_y = 60;
  match::set_state(r.g(), match::kGoalKickToManaged);
  match::run_state_routine(r.g());
  EXPECT_EQ(r.ball().y, 0);  // hidden while they walk
  EXPECT_EQ(r.opponent(0).target_x, 290 - 25);
  EXPECT_EQ(r.managed(0).target_x, 18 + 10);
  r.frames_until_not(match::kGoalKickToManaged, 1000);
  EXPECT_EQ(r.m().state, match::kPlay);
  // The ball comes back at x 28, which is the keeper's target of 18 + 10, so he is at the ball
  // when play starts, and the touch, the direction and the kick length are already in place at
  // that moment.
  EXPECT_EQ(r.ball().x, 28);
  EXPECT_EQ(r.ball().y, 66);
  EXPECT_EQ(r.ball().direction, 5);
  EXPECT_EQ(r.m().last_touch_side, match::kManagedSide);
  EXPECT_EQ(r.g().kick_length[match::kManagedSide], 100);

  MatchRig q;
  q.freeze_in_play(0, 0);
  q.m().last_ball_y = 62;  // the right end's threshold is 63
  match::set_state(q.g(), match::kGoalKickToOpponent);
  match::run_state_routine(q.g());
  EXPECT_EQ(q.ball().x, 279);
  EXPECT_EQ(q.ball().y, 47);
  // Unlike the managed keeper, he is first sent 15 pixels behind the ball, to 294 against its 279;
  // the change to play then gives him the ball's x as his target.
  EXPECT_EQ(q.opponent(0).target_x, 294);
  EXPECT_EQ(q.opponent(3).target_x, 242 - 10);
  EXPECT_EQ(q.managed(3).target_x, 74 + 20);
  q.frames_until_not(match::kGoalKickToOpponent, 1000);
  EXPECT_EQ(q.opponent(0).target_x, 279);
  EXPECT_EQ(q.g().kick_length[match::kOpponentSide], 100);
  // He walks left into the ball and sends it a hundred pixels left.
  for (int f = 0; f < 30; ++f) match::run_frame(q.g());
  // At a pixel a frame the 15 pixels from 294 to 279 take about half of the 30 frames, which
  // leaves the rest for the ball to roll.
  EXPECT_EQ(q.m().last_touch_side, match::kOpponentSide);
  EXPECT_EQ(q.ball().direction, 3);
  EXPECT_LT(q.ball().x, 279);
}

TEST(MatchRestarts, AThrowInIsTakenWhereTheBallCrossedAndThrownIntoThePitch) {
  struct Case {
    uint16_t state;
    int last_x, last_y;
    int spot_y, line_y, dx;
    uint8_t side;
  };
  // last_y tells the touchline, and the ball is put one pixel inside it: 4 and 11 both give y 12
  // with the taker on 11, 106 and 107 both give 105 with him on 106. last_x is kept as it is.
  const Case cases[] = {{match::kThrowInToOpponent, 37, 11, 12, 11, 1, match::kOpponentSide},
                        {match::kThrowInToOpponent, 250, 106, 105, 106, 1, match::kOpponentSide},
                        {match::kThrowInToManaged, 200, 4, 12, 11, -1, match::kManagedSide},
                        {match::kThrowInToManaged, 12, 107, 105, 106, -1, match::kManagedSide}};
  for (const Case& c : cases) {
    MatchRig r;
    r.freeze_in_play(0, 0);
    MatchRig::place(r.managed(2), 140, 40);
    MatchRig::place(r.opponent(5), 90, 80);
    r.m().last_ball_x = static_cast<int16_t>(c.last_x);
    r.m().last_ball_y = static_cast<int16_t>(c.last_y);
    // The sides are 0 and 1, so ^ 1 names the other one. Starting from it lets the check at the
    // end show that the throw hands the touch to the taker's side.
    r.m().last_touch_side = static_cast<uint8_t>(c.side ^ 1);
    match::set_state(r.g(), c.state);
    match::run_state_routine(r.g());
    EXPECT_EQ(r.ball().x, c.last_x);
    EXPECT_EQ(r.ball().y, c.spot_y);
    const int taker = r.m().restart_taker;
    EXPECT_EQ(match::side_of(taker), c.side);
    EXPECT_EQ(r.object(taker).target_x, c.last_x + c.dx);
    EXPECT_EQ(r.object(taker).target_y, c.line_y);
    // Either placed player may turn out to be the taker and then has the throw's target, so the
    // checks of what the others do must leave him out.
    if (taker != match::object_of(match::kOpponentSide, 5)) {
      EXPECT_EQ(r.opponent(5).target_x, 90);  // only his y goes home
      EXPECT_EQ(r.opponent(5).target_y, 25);
    }
    if (taker != match::object_of(match::kManagedSide, 2)) {
      EXPECT_TRUE(r.managed(2).standing());
    }
    r.frames_until_not(c.state, 1000);
    EXPECT_EQ(r.m().state, match::kPlay);
    EXPECT_EQ(r.m().last_touch_side, c.side);
    EXPECT_EQ(r.g().kick_length[c.side], 30);
  }
}

TEST(MatchRestarts, APlayerWalkingOverTheBallInARestartTouchesItButItWaitsForPlay) {
  MatchRig r;
  r.freeze_in_play(0, 0);
  r.m().last_ball_y = 20;
  match::set_state(r.g(), match::kGoalKickToOpponent);
  match::run_state_routine(r.g());  // ball at (279, 47)
  // Set to the side that is not about to touch the ball, so that the check below fails if no touch
  // is recorded.
  r.m().last_touch_side = match::kOpponentSide;
  MatchRig::walk(r.managed(9), 276, 47, 290, 47);
  match::move_players(r.g());
  match::move_ball(r.g());
  EXPECT_EQ(r.m().last_touch_side, match::kManagedSide);
  EXPECT_EQ(r.ball().direction, 5);
  EXPECT_EQ(r.m().ball_travel, r.g().kick_length[match::kManagedSide]);
  // The travel is loaded but not spent: the state is still the goal kick, so move_ball leaves the
  // ball at 279.
  EXPECT_EQ(r.ball().x, 279);
}

}  // namespace
