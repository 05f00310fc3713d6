// The opponent's rules, by role: slot 0 goalkeeper, 1-4 defenders, 5-7
// midfielders, 8-10 forwards. The same for every club.

#include "match/movement.h"
#include "match/opponent.h"

namespace match {

namespace {

constexpr int8_t kRulesEvery = 5;  // reloaded after each pass: every sixth frame

bool defender(int slot) { return slot >= 1 && slot <= 4; }
bool midfielder(int slot) { return slot >= 5 && slot <= 7; }

void add_x(MatchObject& p, int d) { p.target_x = static_cast<int16_t>(p.target_x + d); }
void add_y(MatchObject& p, int d) { p.target_y = static_cast<int16_t>(p.target_y + d); }
// Moves the player himself, not his target.
void nudge(MatchObject& p, int d) { p.y = static_cast<int16_t>(p.y + d); }
void aim(MatchObject& p, int x, int y) {
  p.target_x = static_cast<int16_t>(x);
  p.target_y = static_cast<int16_t>(y);
}
// Overwrites both target coordinates, so offsets have to be added after it.
void go_home(MatchObject& p, int slot) {
  const Spot home = OpponentLayout[static_cast<std::size_t>(slot)];
  aim(p, home.x, home.y);
}

// Defending: the managed side touched the ball last.
void defend(game::Game& g, MatchObject& p, int slot) {
  MatchState& m = g.match;
  const int bx = m.ball().x, by = m.ball().y;
  // One man goes for the ball, two once it is at x 245 or beyond. Slots are asked in order, so the
  // lowest ones near the ball are chosen.
  const uint8_t chasers = bx >= 245 ? 2 : 1;
  if (m.chaser_count != chasers && near_ball(g, p)) {
    aim(p, bx, by);
    m.chaser_count = static_cast<uint8_t>(m.chaser_count + 1);
    // The second chaser aims 4 to the right, so the two do not share a target.
    if (m.chaser_count == 2) add_x(p, 4);
    return;
  }
  go_home(p, slot);
  if (bx <= 105) {
    add_x(p, -20);
    if (slot == 8) p.target_y = static_cast<int16_t>(by);
  }
  if (bx >= 156 && by <= 40 && p.y >= 85) add_y(p, -12);
  if (bx >= 156 && by >= 85 && p.y <= 36) add_y(p, 12);
  // These shifts add to the ones below: with the ball at x 255, slot 6 gets 30 + 20 = 50 to the
  // right of home, and 3 more if he is at y 78 or lower down.
  if (bx >= 246 && slot != 0 && slot != 8) {
    if (slot >= 5) add_x(p, 30);
    else p.target_x = static_cast<int16_t>(bx + 2);
  }
  if (bx >= 251 && slot >= 5 && slot != 8) {
    add_x(p, 20);
    if (p.x <= 30) add_y(p, 10);
    if (p.y >= 78) {
      add_y(p, -12);
      add_x(p, 3);
    }
  }
}

// The chaser's kick: a defender clears, a midfielder dribbles and passes every
// third pass in a row, a forward near the left goal passes.
void chaser_kick(game::Game& g, MatchObject& p, int slot) {
  MatchState& m = g.match;
  const int bx = m.ball().x, by = m.ball().y;
  // attack has just set this to kDribble, so a branch that leaves it alone means a short kick of
  // 4.
  uint8_t& kick = g.kick_length[kOpponentSide];
  if (slot <= 4) {
    kick = kClearance;
  } else if (midfielder(slot)) {
    if (slot != m.dribbler_slot) {
      m.dribbler_slot = static_cast<uint16_t>(slot);
      m.dribble_count = 0;
    }
    // The count lasts from pass to pass: the same midfielder dribbles on 1 and 2 and passes on 3,
    // where the return also skips the nudges and the shot.
    m.dribble_count = static_cast<uint8_t>(m.dribble_count + 1);
    if (m.dribble_count == 3) {
      m.dribble_count = 0;
      kick = kPass;
      return;
    }
    // Nudging his own position turns the way he meets the ball.
    if (bx <= 162) {
      // Near the top, a man level with the ball at y 30 is put at 28; his target is then below
      // him, so he heads down and sends the ball away from the touchline.
      if (by <= 32) nudge(p, -2);
      else if (by >= 86) nudge(p, 2);
    }
    if (bx <= 60) {
      if (by <= 45) nudge(p, -2);
      else if (by >= 69) nudge(p, 2);
    }
    if (bx <= 40) kick = kShot;
  } else {
    if (bx <= 45 && by >= 86) {
      nudge(p, 2);
      kick = kPass;
    }
    // For a ball this low both nudges apply and cancel out.
    if (bx <= 45 && by >= 32) {
      nudge(p, -2);
      kick = kPass;
    }
  }
}

// The limits add up: a ball at x 150 meets 240, 220, 190 and 160, giving -10 - 10 - 15 - 15 = -50.
// If the ball is level with him or to his left, bx + 5 replaces that sum.
void forward_position(MatchObject& p, int slot, int bx) {
  go_home(p, slot);
  for (int limit : {240, 220}) if (bx <= limit) add_x(p, -10);
  for (int limit : {190, 160, 140, 120}) if (bx <= limit) add_x(p, -15);
  if (slot == 10) {
    add_y(p, 10);
    keep_inside_touchlines(p);
  } else if (slot == 9) {
    add_y(p, -8);
    keep_inside_touchlines(p);
  }
  if (bx <= p.x) {
    p.target_x = static_cast<int16_t>(bx + 5);
    add_y(p, 8);
  }
}

// Places him relative to the ball, not to home. Slot 6 stays 17 to its right and 18 rows towards
// the middle; slots 5 and 7 take the rows above and below.
void midfield_position(MatchObject& p, int slot, int bx, int by) {
  aim(p, bx, by);
  if (slot == 6) {
    if (bx >= 210) {
      p.target_x = OpponentLayout[6].x;
    } else {
      add_x(p, 17);
      add_y(p, by <= 56 ? 18 : -18);
    }
    return;
  }
  add_y(p, slot == 7 ? 30 : -32);
  keep_inside_touchlines(p);
  if (bx <= 156) add_x(p, 28);
}

// Attacking: the opponent touched the ball last.
void attack(game::Game& g, MatchObject& p, int slot) {
  MatchState& m = g.match;
  const int bx = m.ball().x, by = m.ball().y;
  // The count starts each pass at 0, so one attacker at most goes for the ball; the goalkeeper is
  // considered only with it at x 250 or beyond.
  const bool considered = (slot != 0 || bx >= 250) && m.chaser_count != 1;
  if (considered && near_ball(g, p)) {
    aim(p, bx + 2, by);
    m.chaser_count = static_cast<uint8_t>(m.chaser_count + 1);
    g.kick_length[kOpponentSide] = kDribble;
    chaser_kick(g, p, slot);
    return;
  }
  if (slot == 0) {
    go_home(p, slot);
  } else if (defender(slot)) {
    go_home(p, slot);
    if (bx <= 156) {
      add_x(p, -40);
      if (bx <= 75) add_x(p, -35);
    }
  } else if (midfielder(slot)) {
    midfield_position(p, slot, bx, by);
  } else {
    forward_position(p, slot, bx);
  }
}

}  // namespace

void opponent_behaviour(game::Game& g) {
  MatchState& m = g.match;
  // From 5 the calls count 4, 3, 2, 1, 0 and return; the sixth reaches -1 and runs the pass.
  m.behaviour_countdown = static_cast<int8_t>(m.behaviour_countdown - 1);
  if (m.behaviour_countdown >= 0) return;
  m.behaviour_countdown = kRulesEvery;
  opponent_pass(g);
}

void opponent_pass(game::Game& g) {
  MatchState& m = g.match;
  m.chaser_count = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    MatchObject& p = m.objects[static_cast<std::size_t>(object_of(kOpponentSide, slot))];
    if (m.last_touch_side == kManagedSide) defend(g, p, slot);
    else attack(g, p, slot);
    // The rules write targets without send_to, and move_players skips standing men, so the flag
    // must be cleared here. A nudge counts too, as it moves him off his target.
    if (p.x != p.target_x || p.y != p.target_y) p.flags &= static_cast<uint8_t>(~kStanding);
  }
}

}  // namespace match
