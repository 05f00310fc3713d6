#pragma once
// The match view's objects and variables: the 25-object table, the ball, the clock
// and the state of the match. Kept in game::Game; a few values live on from one
// watched game to the next.

#include <array>
#include <cstdint>

#include "data/ids.h"
#include "data/match_record.h"

namespace match {

// Places in the object table.
inline constexpr int kPointer = 0;
inline constexpr int kFirstManaged = 1;   // managed side's slots 0-10: objects 1-11
inline constexpr int kFirstOpponent = 12; // opponent side's slots 0-10: objects 12-22
inline constexpr int kBall = 23;
inline constexpr int kMarker = 24;
inline constexpr int kObjectCount = 25;
inline constexpr int kPlayerCount = 22;
inline constexpr int kSlots = 11;
inline constexpr int kDrawListSize = 23;

inline constexpr uint8_t kManagedSide = 0;
inline constexpr uint8_t kOpponentSide = 1;

// MatchObject flags.
inline constexpr uint8_t kStanding = 0x80;
inline constexpr uint8_t kHolding = 0x40;   // match pointer only
inline constexpr uint8_t kButtons = 0x03;   // match pointer only: last frame's buttons

// match_state: the state number in the low four bits, bit 15 prepared.
inline constexpr uint16_t kStateMask = 0x000F;
inline constexpr uint16_t kPrepared = 0x8000;
enum StateNumber : uint16_t {
  kPlay = 0,
  kKickOff = 1,
  kCornerToOpponent = 2,
  kGoalKickToManaged = 3,
  kGoalKickToOpponent = 4,
  kCornerToManaged = 5,
  kThrowInToOpponent = 6,
  kThrowInToManaged = 7,
  kFullTime = 8,
};

// Animation tables, by kind of object.
enum AnimationKind : uint8_t { kGoalkeeperKind = 0, kManagedKind = 1, kOpponentKind = 2 };

struct MatchObject {
  uint8_t animation = kManagedKind;  // AnimationTable (players only)
  int16_t x = 0;
  int16_t y = 0;
  int16_t target_x = 0;
  int16_t target_y = 0;
  uint8_t direction = 0;  // 0-8; for the ball the direction it rolls in
  uint16_t frame = 0;     // current byte of the current FrameSequence, in kFrameBytes
  uint16_t sequence = 0;  // first byte of the current FrameSequence
  uint8_t flags = 0;
  bool standing() const { return flags & kStanding; }
};

// The length of each side's kicks, by side; side 0 is the manager's. It outlasts the
// match view, and the keyboard routine changes the manager's at any time.
using KickLengths = std::array<uint8_t, 2>;

struct MatchState {
  std::array<MatchObject, kObjectCount> objects{};
  std::array<uint8_t, kDrawListSize> draw_list{};  // object numbers, sorted by y every frame
  uint16_t state = kKickOff;
  uint8_t last_touch_side = kOpponentSide;  // kept between games; the opponent's at program start
  uint8_t kickoff_side = 0;
  uint16_t game_minute = 0;
  uint8_t minute_ticks = 54;
  uint16_t minute_started_at = 0;
  uint8_t half_time_done = 0;
  uint8_t match_over = 0;
  uint8_t ball_travel = 0;
  bool managed_is_home = true;  // which goal counter of the record is the managed club's
  int16_t last_ball_x = 0;
  int16_t last_ball_y = 0;
  std::array<data::PlayerRef, kSlots> team_sheet{};  // in position order
  uint8_t held_player = 0;                    // object number
  uint8_t restart_taker = 0;                  // object number
  data::MatchRecord* record = nullptr;        // only while a match runs
  // The opponent's rules; the countdown and the dribble pair are kept between games.
  int8_t behaviour_countdown = 0;
  uint8_t chaser_count = 0;
  uint16_t dribbler_slot = 0;
  uint8_t dribble_count = 0;

  MatchObject& ball() { return objects[kBall]; }
  MatchObject& pointer() { return objects[kPointer]; }
  uint16_t number() const { return state & kStateMask; }
};

}  // namespace match
