#include "match/tables.h"

namespace match {

const std::array<Step, 9> direction_steps = {{
    {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1},
}};

namespace {

// Offsets of one kind's sequences within kFrameBytes.
struct KindOffsets {
  uint16_t up, left, right, down, still;
};

// Each kind takes 26 bytes: up (2 frames), left (4), right (4), down (2), each with
// its end byte, then the nine still frames followed by an end byte, so that a walk
// that goes on from a still frame ends there and starts its own sequence over.
constexpr KindOffsets kind_offsets(uint16_t base) {
  return {base, static_cast<uint16_t>(base + 3), static_cast<uint16_t>(base + 8), static_cast<uint16_t>(base + 13),
          static_cast<uint16_t>(base + 16)};
}

constexpr uint16_t kGoalkeeperBase = 1;
constexpr uint16_t kManagedBase = 27;
constexpr uint16_t kOpponentBase = 53;
constexpr uint16_t kPointerBase = 79;

constexpr AnimationTable table_of(KindOffsets k) {
  return {k.up, k.up, k.up, k.left, k.still, k.right, k.down, k.down, k.down};
}

}  // namespace

const std::array<uint8_t, 86> kFrameBytes = {
    0x00,  // the ball's empty sequence
    // goalkeepers: up, left, right, down, still by last direction
    0x2D, 0x2E, 0, 0x1F, 0x28, 0x29, 0x2A, 0, 0x1B, 0x1C, 0x1D, 0x1E, 0, 0x2B, 0x2C, 0,
    0x18, 0x18, 0x18, 0x19, 0x00, 0x0F, 0x0E, 0x0E, 0x0E, 0,
    // the managed side's outfield players
    0x21, 0x22, 0, 0x13, 0x14, 0x15, 0x16, 0, 0x07, 0x10, 0x11, 0x12, 0, 0x17, 0x20, 0,
    0x04, 0x04, 0x04, 0x05, 0x00, 0x03, 0x02, 0x02, 0x02, 0,
    // the opponent's outfield players
    0x0B, 0x0C, 0, 0x08, 0x34, 0x35, 0x36, 0, 0x30, 0x31, 0x32, 0x33, 0, 0x09, 0x0A, 0,
    0x26, 0x26, 0x26, 0x27, 0x00, 0x25, 0x24, 0x24, 0x24, 0,
    // the match pointer, its holding image, the kick-length marker
    0x37, 0, 0x38, 0, 0x39, 0,
    0,
};

const std::array<AnimationTable, 3> kAnimationTables = {
    table_of(kind_offsets(kGoalkeeperBase)),
    table_of(kind_offsets(kManagedBase)),
    table_of(kind_offsets(kOpponentBase)),
};

const uint16_t kPointerSequence = kPointerBase;
const uint16_t kHoldingSequence = kPointerBase + 2;
const uint16_t kMarkerSequence = kPointerBase + 4;

uint8_t frame_byte(uint16_t offset) { return offset < kFrameBytes.size() ? kFrameBytes[offset] : 0; }

}  // namespace match
