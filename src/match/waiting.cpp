#include "match/waiting.h"

#include "match/layouts.h"

namespace match {

namespace {

bool at(const MatchObject& ball, Spot spot) { return ball.x == spot.x && ball.y == spot.y; }

}  // namespace

Waiting waiting_for_manager(const game::Game& g) {
  const MatchState& m = g.match;
  // Outside the match view, in a restart, or with the ball rolling or off the picture.
  if (!m.record || m.number() != kPlay || m.ball_travel != 0) return Waiting::Nothing;
  const MatchObject& ball = m.objects[kBall];
  if (ball.y == 0) return Waiting::Nothing;
  for (int n = kFirstManaged; n < kFirstManaged + kPlayerCount; ++n) {
    if (!m.objects[static_cast<std::size_t>(n)].standing()) return Waiting::Nothing;
  }
  if (at(ball, kLeftGoalKick.top) || at(ball, kLeftGoalKick.bottom)) return Waiting::GoalKick;
  if (at(ball, kCentreSpot)) return Waiting::KickOff;
  return Waiting::LooseBall;
}

}  // namespace match
