// The restarts: each places ball and players on its first call, then waits for the
// players it needs and hands play back.

#include "data/world.h"
#include "match/match.h"
#include "match/match_draw.h"
#include "match/movement.h"
#include "match/restarts.h"

namespace match {

namespace {

constexpr uint8_t kKickOffLength = 10;
constexpr uint8_t kCornerLength = 50;
constexpr uint8_t kGoalKickLength = 100;
constexpr uint8_t kThrowLength = 30;

constexpr int kThrowThreshold = 56;

MatchObject& object(game::Game& g, int n) { return g.match.objects[static_cast<std::size_t>(n)]; }
MatchObject& player(game::Game& g, uint8_t side, int slot) { return object(g, object_of(side, slot)); }

const KickOffLayout& managed_layout(game::Game& g) {
  const uint8_t formation = g.world.managed().formation();
  // A formation code past the six (only from a damaged game) plays the first.
  return FormationLayouts[formation < FormationLayouts.size() ? formation : 0];
}

bool prepare(game::Game& g) {
  if (g.match.state & kPrepared) return false;
  g.match.state |= kPrepared;
  return true;
}

void hide_ball(game::Game& g) {
  g.match.ball().y = 0;
  g.match.ball_travel = 0;
}

void put_ball(game::Game& g, Spot s) {
  g.match.ball().x = s.x;
  g.match.ball().y = s.y;
}

// Top or bottom spot by where the ball went out; the ball goes on it.
bool top_half(game::Game& g, int threshold) { return g.match.last_ball_y < threshold; }

Spot choose(game::Game& g, const SpotPair& pair) { return top_half(g, pair.threshold) ? pair.top : pair.bottom; }

// A random outfield player of the side takes the corner or throw-in.
MatchObject& choose_taker(game::Game& g, uint8_t side) {
  g.match.restart_taker = static_cast<uint8_t>(object_of(side, pick_outfield_player(g)));
  return object(g, g.match.restart_taker);
}

// Once the taker stands he walks into the ball, and play is on.
bool taker_walks_in(game::Game& g) {
  MatchObject& taker = object(g, g.match.restart_taker);
  if (!taker.standing()) return false;
  const MatchObject& ball = g.match.ball();
  send_to(taker, ball.x, ball.y);
  set_state(g, kPlay);
  return true;
}

void corner(game::Game& g, uint8_t taking_side, const SpotPair& pair, int dx) {
  const Spot s = choose(g, pair);
  MatchObject& taker = choose_taker(g, taking_side);
  put_ball(g, s);
  send_to(taker, s.x + dx, top_half(g, pair.threshold) ? s.y - 4 : s.y + 4);
}

// Every opponent walks back level with his home position; the taker to the line.
void throw_in(game::Game& g, uint8_t taking_side, int dx) {
  hide_ball(g);
  for (int slot = 0; slot < kSlots; ++slot) {
    MatchObject& p = player(g, kOpponentSide, slot);
    send_to(p, p.target_x, OpponentLayout[static_cast<std::size_t>(slot)].y);
  }
  const bool top = top_half(g, kThrowThreshold);
  const Spot s{g.match.last_ball_x, static_cast<int16_t>(top ? 12 : 105)};
  MatchObject& taker = choose_taker(g, taking_side);
  put_ball(g, s);
  send_to(taker, s.x + dx, top ? 11 : 106);
}

}  // namespace

void place_for_kickoff(game::Game& g) {
  MatchState& m = g.match;
  MatchObject& pointer = m.pointer();
  pointer.frame = pointer.sequence = kPointerSequence;
  pointer.flags &= kStanding;  // a held player is dropped, the buttons forgotten
  for (int i = 0; i < kPlayerCount; ++i) {
    const uint8_t side = i < kSlots ? kManagedSide : kOpponentSide;
    const int slot = i % kSlots;
    MatchObject& p = object(g, kFirstManaged + i);
    if (m.game_minute == 0) {
      // At the start of the game they walk on from the top edge.
      p.x = static_cast<int16_t>(12 * i);
      p.y = 0;
    }
    const Spot s = (side == kManagedSide ? managed_layout(g) : OpponentLayout)[static_cast<std::size_t>(slot)];
    int x = s.x;
    if (m.last_touch_side == kOpponentSide) {
      if (side == kManagedSide && (slot == 8 || slot == 10)) x -= 22;
      if (side == kOpponentSide && slot == 8) x -= 20;
    }
    p.target_x = static_cast<int16_t>(x);
    p.target_y = s.y;
    p.direction = 0;
    p.flags = 0;
    p.animation = slot == 0 ? kGoalkeeperKind : side == kManagedSide ? kManagedKind : kOpponentKind;
    m.draw_list[static_cast<std::size_t>(i)] = static_cast<uint8_t>(kFirstManaged + i);
  }
  g.kick_length[kManagedSide] = g.kick_length[kOpponentSide] = kKickOffLength;
  m.ball_travel = 0;
  MatchObject& ball = m.ball();
  put_ball(g, kCentreSpot);
  ball.flags = kStanding;
  ball.frame = ball.sequence = kBallSequence;
  m.draw_list[kPlayerCount] = kBall;
  reset_kick_marker(g);
}

void corner_to_opponent(game::Game& g) {
  if (prepare(g)) {
    hide_ball(g);
    set_side_targets(g, kOpponentSide, OpponentLayout, -120);
    send_to(player(g, kOpponentSide, 0), OpponentLayout[0].x, OpponentLayout[0].y);
    set_side_targets(g, kManagedSide, managed_layout(g), 0);
    corner(g, kOpponentSide, kLeftCorner, -4);
  }
  if (taker_walks_in(g)) g.kick_length[kOpponentSide] = kCornerLength;
}

void goal_kick_to_managed(game::Game& g) {
  if (prepare(g)) {
    hide_ball(g);
    set_side_targets(g, kOpponentSide, OpponentLayout, -25);
    set_side_targets(g, kManagedSide, managed_layout(g), 10);
  }
  if (!all_arrived(g)) return;
  // The ball waits for the manager to send a player onto it.
  put_ball(g, choose(g, kLeftGoalKick));
  g.match.ball().direction = 5;
  g.match.ball_travel = 0;
  set_state(g, kPlay);
  g.match.last_touch_side = kManagedSide;
  g.kick_length[kManagedSide] = kGoalKickLength;
}

void goal_kick_to_opponent(game::Game& g) {
  MatchObject& keeper = player(g, kOpponentSide, 0);
  if (prepare(g)) {
    hide_ball(g);
    set_side_targets(g, kOpponentSide, OpponentLayout, -10);
    set_side_targets(g, kManagedSide, managed_layout(g), 20);
    put_ball(g, choose(g, kRightGoalKick));
    send_to(keeper, g.match.ball().x + 15, g.match.ball().y);  // behind the ball
  }
  if (!all_arrived(g)) return;
  send_to(keeper, g.match.ball().x, keeper.target_y);
  g.kick_length[kOpponentSide] = kGoalKickLength;
  set_state(g, kPlay);
}

void corner_to_managed(game::Game& g) {
  if (prepare(g)) {
    hide_ball(g);
    set_side_targets(g, kOpponentSide, OpponentLayout, 25);
    send_to(player(g, kOpponentSide, 0), OpponentLayout[0].x, OpponentLayout[0].y);
    set_side_targets(g, kManagedSide, managed_layout(g), 80);
    const Spot keeper = managed_layout(g)[0];
    send_to(player(g, kManagedSide, 0), keeper.x, keeper.y);
    corner(g, kManagedSide, kRightCorner, 4);
  }
  // The taker's kick replaces the manager's kick length.
  if (taker_walks_in(g)) g.kick_length[kManagedSide] = kCornerLength;
}

void throw_in_to_opponent(game::Game& g) {
  if (prepare(g)) throw_in(g, kOpponentSide, 1);
  if (!taker_walks_in(g)) return;
  g.kick_length[kOpponentSide] = kThrowLength;
  g.match.last_touch_side = kOpponentSide;
}

void throw_in_to_managed(game::Game& g) {
  if (prepare(g)) throw_in(g, kManagedSide, -1);
  if (!taker_walks_in(g)) return;
  g.kick_length[kManagedSide] = kThrowLength;
  g.match.last_touch_side = kManagedSide;
}

void full_time(game::Game& g) {
  if (prepare(g)) {
    hide_ball(g);
    MatchObject& pointer = g.match.pointer();
    pointer.flags &= static_cast<uint8_t>(~kHolding);
    pointer.frame = pointer.sequence = kPointerSequence;
    // Everyone walks straight up off the top edge.
    for (int n = kFirstManaged; n < kFirstManaged + kPlayerCount; ++n) send_to(object(g, n), object(g, n).x, 0);
  }
  if (all_arrived(g)) g.match.match_over = 1;
}

}  // namespace match
