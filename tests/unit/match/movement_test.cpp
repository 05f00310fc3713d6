// Players walking to their targets, touches of the ball and how it rolls.

#include <gtest/gtest.h>

#include "match/match.h"
#include "match/movement.h"
#include "match/tables.h"
#include "support/match_rig.h"

namespace {

using match::MatchObject;
using match_test::MatchRig;

// The nine cases fit one formula: 3 * (sy + 1) + (sx + 1), where sx and sy are the signs of target
// minus position. From (100, 50) to (101, 49) the signs are 1 and -1, so the direction is 0 + 2 =
// 2; a target on the spot gives 4. The distance plays no part.
TEST(MatchDirections, TheDirectionIsBuiltFromTheSignsOfTheStepAndWalksDiagonallyFirst) {
  struct Case {
    int tx, ty;
    uint8_t d;
  };
  // From (100, 50).
  const Case cases[] = {{90, 40, 0}, {100, 10, 1}, {101, 49, 2}, {0, 50, 3}, {100, 50, 4},
                        {200, 50, 5}, {99, 51, 6}, {100, 90, 7}, {300, 51, 8}};
  for (const Case& c : cases) {
    MatchObject o;
    MatchRig::walk(o, 100, 50, c.tx, c.ty);
    const match::Heading h = match::direction_to_target(o);
    EXPECT_EQ(h.direction, c.d) << c.tx << "," << c.ty;
    // The step table must hold the same signs that the direction was built from, or a player would
    // move one way and show another.
    EXPECT_EQ(match::direction_steps[h.direction].dx, h.sx);
    EXPECT_EQ(match::direction_steps[h.direction].dy, h.sy);
  }
  // Diagonal until level on one axis, then straight.
  MatchObject o;
  // From (0, 0) to (3, 1) the first step goes to (1, 1) by direction 8. Now level in y, the second
  // goes to (2, 1) by direction 5.
  MatchRig::walk(o, 0, 0, 3, 1);
  match::step_toward_target(o);
  EXPECT_EQ(o.direction, 8);
  match::step_toward_target(o);
  EXPECT_EQ(o.direction, 5);
  EXPECT_EQ(o.x, 2);
  EXPECT_EQ(o.y, 1);
}

TEST(MatchDirections, TheFrameSequencesCarryTheSpriteNumbersOfEachKind) {
  // Follows a walk from its table entry to the zero byte that ends it, so sprite number 0 cannot
  // be part of a walk. Entry 4 must not be read this way: it is indexed by direction, and a zero
  // sits in its middle.
  auto frames = [](uint8_t kind, int direction) {
    std::vector<int> f;
    for (uint16_t at = match::kAnimationTables[kind][static_cast<std::size_t>(direction)]; match::frame_byte(at); ++at) {
      f.push_back(match::frame_byte(at));
    }
    return f;
  };
  using V = std::vector<int>;
  EXPECT_EQ(frames(match::kGoalkeeperKind, 1), (V{0x2D, 0x2E}));
  EXPECT_EQ(frames(match::kGoalkeeperKind, 3), (V{0x1F, 0x28, 0x29, 0x2A}));
  EXPECT_EQ(frames(match::kManagedKind, 5), (V{0x07, 0x10, 0x11, 0x12}));
  EXPECT_EQ(frames(match::kManagedKind, 8), (V{0x17, 0x20}));
  EXPECT_EQ(frames(match::kOpponentKind, 0), (V{0x0B, 0x0C}));
  EXPECT_EQ(frames(match::kOpponentKind, 3), (V{0x08, 0x34, 0x35, 0x36}));
  EXPECT_EQ(frames(match::kOpponentKind, 5), (V{0x30, 0x31, 0x32, 0x33}));
  EXPECT_EQ(frames(match::kOpponentKind, 6), (V{0x09, 0x0A}));
  // Still frames by last direction; entry 4 is 0.
  const uint16_t still = match::kAnimationTables[match::kManagedKind][4];
  const int expected[9] = {0x04, 0x04, 0x04, 0x05, 0, 0x03, 0x02, 0x02, 0x02};
  for (int d = 0; d < 9; ++d) EXPECT_EQ(match::frame_byte(static_cast<uint16_t>(still + d)), expected[d]) << d;
  EXPECT_EQ(match::frame_byte(static_cast<uint16_t>(match::kAnimationTables[match::kGoalkeeperKind][4] + 5)), 0x0F);
  EXPECT_EQ(match::frame_byte(static_cast<uint16_t>(match::kAnimationTables[match::kOpponentKind][4] + 3)), 0x27);
  EXPECT_EQ(match::frame_byte(match::kPointerSequence), 0x37);
  EXPECT_EQ(match::frame_byte(match::kHoldingSequence), 0x38);
  EXPECT_EQ(match::frame_byte(match::kMarkerSequence), 0x39);
  // The first byte of the ball's sequence is itself the end mark, so read as a walk it would be
  // empty.
  EXPECT_EQ(match::frame_byte(match::kBallSequence), 0);
}

// A frame is an offset into the same bytes as its sequence. It is set two past the start here, so
// that a walk that goes on can be told from one that was restarted.
TEST(MatchSteps, AStepKeepsTheWalkGoingInTheSameDirectionAndRestartsItOnATurn) {
  MatchObject o;
  o.animation = match::kManagedKind;
  MatchRig::walk(o, 10, 50, 20, 50);
  o.direction = 5;
  o.sequence = match::kAnimationTables[match::kManagedKind][5];
  o.frame = static_cast<uint16_t>(o.sequence + 2);
  EXPECT_EQ(match::step_toward_target(o), o.sequence);
  EXPECT_EQ(o.frame, o.sequence + 2);  // the walk goes on where it was
  EXPECT_EQ(o.x, 11);
  // From (11, 50) to (20, 60) both signs are 1, so direction 5 turns into 8 and the frame goes
  // back to the start of the new sequence.
  o.target_y = 60;  // now down and right
  match::step_toward_target(o);
  EXPECT_EQ(o.direction, 8);
  EXPECT_EQ(o.sequence, match::kAnimationTables[match::kManagedKind][8]);
  EXPECT_EQ(o.frame, o.sequence);
}

// The step has no direction of its own (both signs are 0), yet 4 is not stored: direction keeps
// the last way walked, because it picks the byte in the still table. Here that is offset 3 of the
// opponent's table, 0x27.
TEST(MatchSteps, APlayerSentToHisOwnPlaceStandsAtOnceShowingTheStillFrameOfHisLastWay) {
  MatchObject o;
  o.animation = match::kOpponentKind;
  MatchRig::walk(o, 40, 40, 40, 40);
  o.direction = 3;
  match::step_toward_target(o);
  EXPECT_TRUE(o.standing());
  EXPECT_EQ(o.direction, 3);
  EXPECT_EQ(o.x, 40);
  EXPECT_EQ(o.frame, o.sequence);
  EXPECT_EQ(match::frame_byte(o.frame), 0x27);
}

class MatchTouches : public ::testing::Test {
 protected:
  MatchRig r;
};

// With the ball at (100, 50) the box is x 98-102 and y 48-50, both ends included. A touch also
// hands the player's direction to the ball; 7 and 0 differ, so the ball's direction shows whether
// that happened.
TEST_F(MatchTouches, ThePlayerIsOnTheBallInABoxFiveWideAndThreeHighAboveIt) {
  r.freeze_in_play(100, 50);
  struct Case {
    int x, y;
    bool on;
  };
  const Case cases[] = {{98, 50, true},  {102, 50, true},  {100, 48, true},  {102, 48, true}, {97, 50, false},
                        {103, 50, false}, {100, 47, false}, {100, 51, false}};
  for (const Case& c : cases) {
    MatchRig::place(r.managed(3), c.x, c.y);
    r.managed(3).direction = 7;
    r.ball().direction = 0;
    EXPECT_EQ(match::check_touch(r.g(), match::object_of(match::kManagedSide, 3)), c.on) << c.x << "," << c.y;
    EXPECT_EQ(r.ball().direction, c.on ? 7 : 0);
  }
  // Not while a kick-off ordered in this frame waits to be prepared; yes once it is.
  MatchRig::place(r.managed(3), 100, 50);
  match::set_state(r.g(), match::kKickOff);
  EXPECT_FALSE(match::check_touch(r.g(), match::object_of(match::kManagedSide, 3)));
  r.m().state |= match::kPrepared;
  EXPECT_TRUE(match::check_touch(r.g(), match::object_of(match::kManagedSide, 3)));
}

// Each touch overwrites the side, direction and travel left by the one before, so among players
// stepping in one frame the last in order counts. For a rolling ball the first player found ends
// the search. The unequal kick lengths, 12 and 30, show whose touch stood.
TEST_F(MatchTouches, InAStepOfThePlayersTheLaterToucherWinsInAStepOfTheBallTheEarlier) {
  r.freeze_in_play(100, 50);
  r.g().kick_length = {12, 30};
  MatchRig::walk(r.managed(4), 99, 49, 101, 50);   // steps to (100, 50), direction 8
  MatchRig::walk(r.opponent(6), 101, 51, 100, 50); // steps to (100, 50), direction 0
  match::move_players(r.g());
  EXPECT_EQ(r.m().last_touch_side, match::kOpponentSide);
  EXPECT_EQ(r.m().ball_travel, 30);
  EXPECT_EQ(r.ball().direction, 0);

  // The ball rolls into both standing players: the managed one, first in order, takes it.
  r.freeze_in_play(100, 51);
  MatchRig::place(r.managed(4), 100, 50);
  r.managed(4).direction = 5;
  MatchRig::place(r.opponent(6), 100, 50);
  r.opponent(6).direction = 3;
  r.ball().direction = 1;  // up
  r.m().ball_travel = 5;
  match::move_ball(r.g());
  // The ball takes its step up from 51 before the touch gives it direction 5. The travel of 5 is
  // then replaced by the full kick length of 12, not added to it.
  EXPECT_EQ(r.ball().y, 50);
  EXPECT_EQ(r.m().last_touch_side, match::kManagedSide);
  EXPECT_EQ(r.ball().direction, 5);
  EXPECT_EQ(r.m().ball_travel, 12);
}

TEST_F(MatchTouches, AStillBallLiesUnderStandingPlayersAndAZeroKickLeavesItStill) {
  r.freeze_in_play(100, 50);
  MatchRig::place(r.managed(2), 100, 50);
  match::move_players(r.g());
  match::move_ball(r.g());
  EXPECT_EQ(r.ball().x, 100);
  EXPECT_EQ(r.m().ball_travel, 0);

  // Stepping onto the ball with a kick length of 0 still records the side that touched it, but
  // leaves no travel for move_ball to use up.
  r.g().kick_length[match::kManagedSide] = 0;
  MatchRig::walk(r.managed(2), 99, 50, 100, 50);
  match::move_players(r.g());
  EXPECT_EQ(r.m().last_touch_side, match::kManagedSide);
  match::move_ball(r.g());
  EXPECT_EQ(r.ball().x, 100);
}

// Each touch sets the travel back to 10 and the ball then moves one pixel. In frame n he reaches
// 97 + n with the ball at 99 + n, just inside the box. In frame 13 that is 110 and 112, his last
// touch; the ten pixels are used up by frame 22, so 40 frames are enough.
TEST_F(MatchTouches, ARunningPlayerPushesTheBallAndWhenHeStopsItRollsTheKickLength) {
  r.freeze_in_play(100, 50);
  r.g().kick_length[match::kManagedSide] = 10;
  MatchRig::walk(r.managed(5), 97, 50, 110, 50);
  for (int f = 0; f < 40; ++f) {
    match::move_players(r.g());
    match::move_ball(r.g());
  }
  // He kept pushing it until his last step, to x 110 with the ball at 112; from there
  // it rolled the full ten pixels.
  EXPECT_EQ(r.managed(5).x, 110);
  EXPECT_TRUE(r.managed(5).standing());
  EXPECT_EQ(r.m().ball_travel, 0);
  EXPECT_EQ(r.ball().x, 112 + 10);
  EXPECT_EQ(r.ball().y, 50);
}

// move_players alone scores here, without move_ball, as the goal is tested as part of a player's
// touch. The goal leaves a kick-off that is not yet prepared, and check_touch refuses touches in
// that state. The ball has also gone to y 0, out of reach of a player at y 57.
TEST_F(MatchTouches, AGoalFromAPlayersTouchStopsEveryLaterTouchInThatFrame) {
  r.freeze_in_play(291, 57);
  r.g().kick_length = {10, 10};
  // The managed player walks the ball over the right goal line; the opponent behind
  // him in the order would touch it too.
  MatchRig::walk(r.managed(9), 290, 57, 291, 57);
  r.ball().x = 302;  // already beyond the line in the goal mouth
  // Replaces the start and target just given to walk, so that his one step ends at x 302, on the
  // ball.
  r.managed(9).x = 301;
  r.managed(9).target_x = 302;
  MatchRig::walk(r.opponent(9), 301, 57, 302, 57);
  match::move_players(r.g());
  EXPECT_EQ(r.record().home_goals, 1);  // the managed club is at home
  EXPECT_EQ(r.m().state, match::kKickOff);
  EXPECT_EQ(r.m().last_touch_side, match::kOpponentSide);  // set by the goal, not by a touch
  EXPECT_EQ(r.ball().y, 0);
}

TEST(MatchHelpers, NearBallKeepInsideAndTheOutfieldPick) {
  MatchRig r;
  r.freeze_in_play(100, 50);
  struct Near {
    int x, y;
    bool near;
  };
  for (const Near& c : {Near{120, 65, true}, Near{80, 35, true}, Near{121, 50, false}, Near{100, 66, false}}) {
    MatchRig::place(r.opponent(1), c.x, c.y);
    EXPECT_EQ(match::near_ball(r.g(), r.opponent(1)), c.near) << c.x << "," << c.y;
  }
  struct Inside {
    int y, ty, want_tx, want_ty;
  };
  // Tested on where he stands, not on the target.
  for (const Inside& c : {Inside{14, 40, 56, 13}, Inside{15, 5, 50, 5}, Inside{102, 60, 56, 101}, Inside{101, 110, 50, 110}}) {
    MatchObject o;
    MatchRig::walk(o, 30, c.y, 50, c.ty);
    match::keep_inside_touchlines(o);
    EXPECT_EQ(o.target_x, c.want_tx) << c.y;
    EXPECT_EQ(o.target_y, c.want_ty) << c.y;
  }
  std::array<int, 11> seen{};
  for (int i = 0; i < 400; ++i) {
    const int slot = match::pick_outfield_player(r.g());
    ASSERT_GE(slot, 1);
    ASSERT_LE(slot, 10);
    ++seen[static_cast<std::size_t>(slot)];
  }
  for (int slot = 1; slot <= 10; ++slot) EXPECT_GT(seen[static_cast<std::size_t>(slot)], 0) << slot;
  // From state 140 with the clock at 522 ticks the generator goes round values that
  // name no outfield player; the clock moving on breaks the cycle.
  test::set_tick_count(r.rig().machine(), 522);
  r.g().random_state = 140;
  const int slot = match::pick_outfield_player(r.g());
  EXPECT_GE(slot, 1);
  EXPECT_LE(slot, 10);
  EXPECT_GT(r.rig().machine().tick_count(), 522u);
}

}  // namespace
