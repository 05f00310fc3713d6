/*
 * Turns the polled pointer into orders for the managed side. A first left press picks a player up,
 * the next sends him to the pointer, and the right button drops him. kHolding tells the two
 * presses apart, and held_player means something only while it is set.
 */
#include "match/pointer.h"

#include <algorithm>

#include "match/match.h"
#include "match/match_draw.h"
#include "match/movement.h"
#include "shell/input.h"

namespace match {

namespace {

constexpr int kMaxX = 310;
constexpr int kMinY = 10;
constexpr int kMaxY = 116;
constexpr uint16_t kLeft = 0x01;
constexpr uint16_t kRight = 0x02;

void end_hold(MatchObject& pointer) {
  pointer.flags &= static_cast<uint8_t>(~kHolding);
  pointer.frame = pointer.sequence = kPointerSequence;
}

// The first managed player, in slot order, whose pick box holds the pointer.
int player_under(game::Game& g, int x, int y) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const int n = object_of(kManagedSide, slot);
    const MatchObject& p = g.match.objects[static_cast<std::size_t>(n)];
    // Edges count: a player at (100, 50) is hit from x 100-108 and y 50-64.
    if (p.x <= x && x <= p.x + 8 && p.y <= y && y <= p.y + 14) return n;
  }
  return -1;
}

void click(game::Game& g, MatchObject& pointer) {
  MatchState& m = g.match;
  if (!(pointer.flags & kHolding)) {
    const int n = player_under(g, pointer.x, pointer.y);
    // A running player cannot be picked up.
    if (n < 0 || !m.objects[static_cast<std::size_t>(n)].standing()) return;
    m.held_player = static_cast<uint8_t>(n);
    pointer.flags |= kHolding;
    pointer.frame = pointer.sequence = kHoldingSequence;
    return;
  }
  MatchObject& p = m.objects[m.held_player];
  // The target is two rows above the pointer: a click at y 60 sends him to 58.
  send_to(p, pointer.x, pointer.y - 2);
  // His first step now, his walk starting from the first frame of its sequence.
  p.frame = step_toward_target(p);
  end_hold(pointer);
}

}  // namespace

void update_match_pointer(game::Game& g) {
  MatchState& m = g.match;
  MatchObject& pointer = m.pointer();
  const shell::PointerPoll poll = shell::poll_pointer(g);
  pointer.x = static_cast<int16_t>(std::min<int>(poll.x, kMaxX));
  pointer.y = static_cast<int16_t>(std::clamp<int>(poll.y, kMinY, kMaxY));
  if (poll.buttons & kRight) end_hold(pointer);
  // The flags still hold last frame's buttons here, so a button kept down counts once; they must
  // not be updated before this test.
  const bool pressed = (poll.buttons & kLeft) && !(pointer.flags & kLeft);
  if (pressed && m.number() != kKickOff && m.number() != kFullTime) click(g, pointer);
  pointer.flags = static_cast<uint8_t>((pointer.flags & ~kButtons) | (poll.buttons & kButtons));
  draw_object(g, kPointer);
}

}  // namespace match
