// When the watched game stands waiting for the manager: in play, the ball lying still
// on the pitch and every player standing; which wait it is comes from where the ball lies.

#include <gtest/gtest.h>

#include <string>

#include "match/layouts.h"
#include "match/match.h"
#include "match/restarts.h"
#include "match/waiting.h"
#include "support/match_rig.h"

namespace {

using match::Waiting;
using match_test::MatchRig;

TEST(MatchWaiting, WhereTheBallLiesSaysWhatTheGameWaitsFor) {
  struct Case {
    int x, y;
    Waiting waiting;
  };
  const Case cases[] = {
      {31, 47, Waiting::GoalKick},   // the manager's goal-kick spots
      {28, 66, Waiting::GoalKick},
      {155, 56, Waiting::KickOff},   // the centre spot
      {30, 47, Waiting::LooseBall},  // a pixel off a spot
      {31, 48, Waiting::LooseBall},
      {28, 65, Waiting::LooseBall},
      {156, 56, Waiting::LooseBall},
      {155, 57, Waiting::LooseBall},
      {279, 47, Waiting::LooseBall},  // the opponent's goal-kick spots are not the manager's
      {282, 66, Waiting::LooseBall},
      {200, 80, Waiting::LooseBall},
      {5, 103, Waiting::LooseBall},  // a corner spot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    MatchRig r;
    r.freeze_in_play(c.x, c.y);
    EXPECT_EQ(match::waiting_for_manager(r.g()), c.waiting);
  }
}

TEST(MatchWaiting, NothingWaitsWhileAnythingMovesOrOutsidePlay) {
  MatchRig r;
  r.freeze_in_play(200, 80);
  ASSERT_EQ(match::waiting_for_manager(r.g()), Waiting::LooseBall);
  // The pointer and the kick marker are not players: they may move.
  r.object(match::kPointer).flags = 0;
  r.object(match::kMarker).flags = 0;
  EXPECT_EQ(match::waiting_for_manager(r.g()), Waiting::LooseBall);

  // Any of the 22 players walking, his own side's or the opponent's.
  for (int n = match::kFirstManaged; n < match::kFirstManaged + match::kPlayerCount; ++n) {
    SCOPED_TRACE(n);
    MatchRig w;
    w.freeze_in_play(31, 47);
    MatchRig::walk(w.object(n), 100, 50, 120, 50);
    EXPECT_EQ(match::waiting_for_manager(w.g()), Waiting::Nothing);
  }
  {
    MatchRig w;
    w.freeze_in_play(155, 56);
    w.m().ball_travel = 3;  // rolling
    EXPECT_EQ(match::waiting_for_manager(w.g()), Waiting::Nothing);
  }
  {
    MatchRig w;
    w.freeze_in_play(155, 56);
    w.ball().y = 0;  // off the picture, as a restart hides it
    EXPECT_EQ(match::waiting_for_manager(w.g()), Waiting::Nothing);
  }
  // Every restart, prepared or not, even with the ball on a spot and everyone standing.
  for (const uint16_t state : {match::kKickOff, match::kCornerToOpponent, match::kGoalKickToManaged,
                               match::kGoalKickToOpponent, match::kCornerToManaged, match::kThrowInToOpponent,
                               match::kThrowInToManaged, match::kFullTime}) {
    for (const uint16_t prepared : {uint16_t{0}, match::kPrepared}) {
      SCOPED_TRACE(std::to_string(state) + (prepared ? " prepared" : ""));
      MatchRig w;
      w.freeze_in_play(31, 47);
      w.m().state = static_cast<uint16_t>(state | prepared);
      EXPECT_EQ(match::waiting_for_manager(w.g()), Waiting::Nothing);
    }
  }
  // No match under way: the state of the last one is not looked at.
  MatchRig w;
  w.freeze_in_play(155, 56);
  w.m().record = nullptr;
  EXPECT_EQ(match::waiting_for_manager(w.g()), Waiting::Nothing);
}

TEST(MatchWaiting, PlayStartsWithTheBallOnTheSpotOfTheKickOffAndOfTheManagersGoalKick) {
  // The kick-off: the players walk on, then play starts with the ball on the centre spot.
  {
    MatchRig r;
    match::run_state_routine(r.g());
    EXPECT_EQ(match::waiting_for_manager(r.g()), Waiting::Nothing);  // walking on
    r.frames_until_not(match::kKickOff, 2000);
    ASSERT_EQ(r.m().number(), match::kPlay);
    EXPECT_EQ(match::waiting_for_manager(r.g()), Waiting::KickOff);
  }
  // The manager's goal kick: once all have walked to their places, the ball lies on a spot.
  MatchRig r;
  r.freeze_in_play(150, 50);
  match::set_state(r.g(), match::kGoalKickToManaged);
  r.frames_until_not(match::kGoalKickToManaged, 2000);
  ASSERT_EQ(r.m().number(), match::kPlay);
  EXPECT_EQ(match::waiting_for_manager(r.g()), Waiting::GoalKick);
}

}  // namespace
