/*
 * Moves players and ball one pixel per axis a call. A target set through send_to clears kStanding,
 * and move_players then steps that player until he stands on it. A touch turns the ball his way
 * and loads ball_travel from his side's kick length, which move_ball counts down during play. The
 * restarts use the same targets and wait on the standing flags.
 */
#include "match/movement.h"

#include <cstdlib>

#include "match/match.h"
#include "shell/random.h"

namespace match {

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

Heading direction_to_target(const MatchObject& o) {
  const int sx = sign(o.target_x - o.x);
  const int sy = sign(o.target_y - o.y);
  return {static_cast<uint8_t>(3 * (sy + 1) + (sx + 1)), sx, sy};
}

// A target 5 right and 2 down takes two diagonal and three straight steps; the sixth call finds
// him there and sets kStanding.
uint16_t step_toward_target(MatchObject& o) {
  const Heading h = direction_to_target(o);
  const AnimationTable& table = kAnimationTables[o.animation % kAnimationTables.size()];
  if (h.direction == kNoStep) {
    // He shows the still frame of the way he last walked; his direction stays.
    o.flags |= kStanding;
    // For a managed outfield player last walking right (5), this gives 43 + 5 = 48, frame 0x03.
    o.frame = o.sequence = static_cast<uint16_t>(table[kNoStep] + o.direction % 9);
    return o.sequence;
  }
  o.x = static_cast<int16_t>(o.x + h.sx);
  o.y = static_cast<int16_t>(o.y + h.sy);
  o.sequence = table[h.direction];
  // Only a turn restarts the frames; resetting on every step would hold the walk at its first
  // frame.
  if (h.direction != o.direction) o.frame = o.sequence;
  o.direction = h.direction;
  return o.sequence;
}

void move_players(game::Game& g) {
  for (int n = kFirstManaged; n < kFirstManaged + kPlayerCount; ++n) {
    MatchObject& o = g.match.objects[static_cast<std::size_t>(n)];
    if (o.standing()) continue;
    step_toward_target(o);
    // Also on the step that finds him arrived.
    if (check_touch(g, n)) {
      give_ball_to_side(g, n);
      check_ball_out(g);
    }
  }
}

void move_ball(game::Game& g) {
  MatchState& m = g.match;
  if (m.ball_travel == 0 || m.number() != kPlay) return;
  MatchObject& ball = m.ball();
  const Step step = direction_steps[ball.direction % direction_steps.size()];
  ball.x = static_cast<int16_t>(ball.x + step.dx);
  ball.y = static_cast<int16_t>(ball.y + step.dy);
  // Counted down before the touch test, so a new touch leaves the full kick length.
  m.ball_travel = static_cast<uint8_t>(m.ball_travel - 1);
  // The first player in object order on the ball takes it; the rest are not asked.
  for (int n = kFirstManaged; n < kFirstManaged + kPlayerCount; ++n) {
    if (check_touch(g, n)) {
      give_ball_to_side(g, n);
      break;
    }
  }
  check_ball_out(g);
}

bool check_touch(game::Game& g, int n) {
  MatchState& m = g.match;
  // A kick-off ordered in this frame (by a goal) and not yet prepared.
  if (m.state == kKickOff) return false;
  const MatchObject& p = m.objects[static_cast<std::size_t>(n)];
  MatchObject& ball = m.ball();
  // With the ball at (100, 50), x 98-102 and y 48-50 touch; a player below the ball never does.
  if (p.x < ball.x - 2 || p.x > ball.x + 2 || p.y < ball.y - 2 || p.y > ball.y) return false;
  ball.direction = p.direction;
  return true;
}

void give_ball_to_side(game::Game& g, int n) {
  const uint8_t side = side_of(n);
  g.match.last_touch_side = side;
  g.match.ball_travel = g.kick_length[side];
}

// Covers both sides, and stays false after send_to until a later step finds the player on his
// target.
bool all_arrived(game::Game& g) {
  for (int n = kFirstManaged; n < kFirstManaged + kPlayerCount; ++n) {
    if (!g.match.objects[static_cast<std::size_t>(n)].standing()) return false;
  }
  return true;
}

int pick_outfield_player(game::Game& g) {
  return shell::draw_until(g, [&] { return shell::random_below_16(g); }, [](uint16_t v) { return v >= 1 && v <= 10; });
}

bool near_ball(game::Game& g, const MatchObject& player) {
  const MatchObject& ball = g.match.ball();
  return std::abs(player.x - ball.x) <= 20 && std::abs(player.y - ball.y) <= 15;
}

// Each call while he is at the line moves target_x another 6 to the right.
void keep_inside_touchlines(MatchObject& player) {
  // The test is on where he is, not where he is going.
  if (player.y <= 14) {
    player.target_y = 13;
    player.target_x = static_cast<int16_t>(player.target_x + 6);
  } else if (player.y >= 102) {
    player.target_y = 101;
    player.target_x = static_cast<int16_t>(player.target_x + 6);
  }
}

void set_side_targets(game::Game& g, uint8_t side, const KickOffLayout& layout, int offset) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const Spot s = layout[static_cast<std::size_t>(slot)];
    send_to(g.match.objects[static_cast<std::size_t>(object_of(side, slot))], s.x + offset, s.y);
  }
}

void send_to(MatchObject& o, int x, int y) {
  o.target_x = static_cast<int16_t>(x);
  o.target_y = static_cast<int16_t>(y);
  // Cleared even if he is already there; move_players skips standing players, so he would
  // otherwise never set off.
  o.flags &= static_cast<uint8_t>(~kStanding);
}

}  // namespace match
