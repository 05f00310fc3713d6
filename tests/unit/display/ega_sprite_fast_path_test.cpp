// Sprites stored past the EGA's registers against the same sprites drawn through them
// byte by byte: random frames, places (at the page's edges, above and below it, and
// on pages that wrap at 64 KiB), plane contents and register states; every plane
// byte, latch and register compared after each sprite.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "display/ega/ega_draw.h"
#include "display/ega/ega_pages.h"
#include "support/ega_state.h"
#include "support/test_rig.h"

namespace {

using display::ega::kSpriteFrameSize;
using display::ega::kSpriteFrames;

// A byte of a frame: often all ones or all zeros, the values the drawing skips.
uint8_t frame_byte(std::mt19937& engine) {
  const uint32_t kind = engine() % 4;
  return kind == 0 ? uint8_t{0x00} : kind == 1 ? uint8_t{0xFF} : static_cast<uint8_t>(engine());
}

// Random frames, the first few of kinds that change where the last read falls: one
// that draws nothing, one with a mask and no colour, one coloured in plane 0 only, one
// in plane 3's top row only.
void make_frames(game::Game& g, std::mt19937& engine) {
  auto& sprites = g.display.sprites;
  for (auto& byte : sprites) byte = frame_byte(engine);
  const auto frame = [&](std::size_t f) { return sprites.begin() + static_cast<std::ptrdiff_t>(f * kSpriteFrameSize); };
  std::fill(frame(0), frame(0) + 32, 0xFF);
  std::fill(frame(0) + 32, frame(1), 0x00);
  std::fill(frame(1) + 32, frame(2), 0x00);
  std::fill(frame(2) + 64, frame(3), 0x00);
  std::fill(frame(3) + 32, frame(4), 0x00);
  std::fill(frame(3) + 128, frame(3) + 130, 0x81);
}

struct Placement {
  int frame;
  uint16_t x;
  int top;
  uint16_t page;
};

Placement random_placement(std::mt19937& engine) {
  Placement at{};
  at.frame = static_cast<int>(engine() % kSpriteFrames);
  // Mostly on the page, often at its right edge; now and then anywhere.
  const uint32_t x_kind = engine() % 8;
  at.x = static_cast<uint16_t>(x_kind == 0 ? engine() : x_kind == 1 ? 296 + engine() % 40 : engine() % 330);
  at.top = static_cast<int>(engine() % 240) - 20;
  const uint16_t pages[] = {display::ega::kDisplayPage0, display::ega::kDisplayPage1, display::ega::kPitchPage,
                            display::ega::kCompositionPage};
  const uint32_t page_kind = engine() % 4;
  at.page = page_kind == 0   ? static_cast<uint16_t>(0xFFFF - engine() % 9000)
            : page_kind == 1 ? static_cast<uint16_t>(engine())
                             : pages[engine() % 4];
  return at;
}

// The same random registers on both: mostly the game's own (write mode 0), now and
// then write mode 1, or modes 2 and 3, other planes and functions.
void set_registers(pc::Ega& a, pc::Ega& b, std::mt19937& engine) {
  const uint32_t mode_kind = engine() % 8;
  const auto mode = static_cast<uint8_t>(mode_kind < 5 ? 0 : mode_kind < 7 ? 1 : engine());
  const auto mask = static_cast<uint8_t>(engine() % 2 ? 0x0F : engine());
  const auto rotate = static_cast<uint8_t>(engine() % 2 ? 0x00 : engine());
  const auto read_map = static_cast<uint8_t>(engine());
  for (pc::Ega* ega : {&a, &b}) {
    ega->set_write_mode(mode);
    ega->set_map_mask(mask);
    ega->set_data_rotate(rotate);
    ega->set_read_map(read_map);
  }
}

TEST(SpriteFastPath, RandomFramesPlacesAndRegistersLeaveEveryByteAndLatchAsDrawnThroughTheRegisters) {
  constexpr int kBatches = 100;
  constexpr int kSpritesPerBatch = 200;
  test::TestRig fast_rig, register_rig;
  game::Game& fast = fast_rig.game();
  game::Game& through_registers = register_rig.game();
  pc::Ega& fast_ega = fast.pc.ega();
  pc::Ega& register_ega = through_registers.pc.ega();
  std::mt19937 engine(1990);
  for (int batch = 0; batch < kBatches; ++batch) {
    make_frames(fast, engine);
    through_registers.display.sprites = fast.display.sprites;
    test::fill_planes_at_random(fast_ega, engine);
    register_ega = fast_ega;
    for (int s = 0; s < kSpritesPerBatch; ++s) {
      if (engine() % 4 == 0) set_registers(fast_ega, register_ega, engine);
      const Placement at = random_placement(engine);
      std::ostringstream what;
      what << "batch " << batch << ", sprite " << s << ": frame " << at.frame << " at x " << at.x << ", top "
           << at.top << ", page " << at.page << ", write mode " << int{fast_ega.write_mode()};
      display::ega::draw_sprite(fast, at.frame, at.x, at.top, at.page);
      display::ega::draw_sprite_through_registers(through_registers, at.frame, at.x, at.top, at.page);
      ASSERT_TRUE(test::same_ega_state(fast_ega, register_ega)) << what.str();
    }
  }
}

// The sprites of a match in their own order on the pitch's copy, as a frame draws
// them: many on one page, overlapping, the last read of each one's own.
TEST(SpriteFastPath, OverlappingSpritesDrawnOneAfterAnotherOnOnePageMatchTheRegisters) {
  test::TestRig fast_rig, register_rig;
  game::Game& fast = fast_rig.game();
  game::Game& through_registers = register_rig.game();
  std::mt19937 engine(91);
  make_frames(fast, engine);
  through_registers.display.sprites = fast.display.sprites;
  test::fill_planes_at_random(fast.pc.ega(), engine);
  through_registers.pc.ega() = fast.pc.ega();
  for (int s = 0; s < 400; ++s) {
    const int frame = static_cast<int>(engine() % kSpriteFrames);
    const auto x = static_cast<uint16_t>(100 + engine() % 40);
    const int top = 90 + static_cast<int>(engine() % 20);
    display::ega::draw_sprite(fast, frame, x, top, display::ega::kDisplayPage1);
    display::ega::draw_sprite_through_registers(through_registers, frame, x, top, display::ega::kDisplayPage1);
    ASSERT_TRUE(test::same_ega_state(fast.pc.ega(), through_registers.pc.ega())) << "sprite " << s;
  }
}

}  // namespace
