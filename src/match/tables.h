#pragma once
// The match view's fixed tables: steps by direction, the frame sequences and
// animation tables of the three kinds of player, and the kick-off layouts.

#include <array>
#include <cstdint>

#include "match/layouts.h"
#include "match/state/match_state.h"

namespace match {

struct Step {
  int dx;
  int dy;
};

// Direction d = 3 x (sy + 1) + (sx + 1); 4 is no step.
inline constexpr int kNoStep = 4;
extern const std::array<Step, 9> direction_steps;

// Every FrameSequence laid end to end, each ended by a 0 byte; objects hold offsets.
extern const std::array<uint8_t, 86> kFrameBytes;
// Nine FrameSequence offsets per kind, one per direction; entry 4 is the kind's
// still-frame table (one frame number per last direction).
using AnimationTable = std::array<uint16_t, 9>;
extern const std::array<AnimationTable, 3> kAnimationTables;
// Sequences of the objects without an animation table.
inline constexpr uint16_t kBallSequence = 0;  // empty: always frame 0
extern const uint16_t kPointerSequence;       // frame 37h
extern const uint16_t kHoldingSequence;       // frame 38h
extern const uint16_t kMarkerSequence;        // frame 39h


// The byte at an offset of kFrameBytes; past the end reads as an end byte.
uint8_t frame_byte(uint16_t offset);

}  // namespace match
