// The generator's fixed sequence, its timer fallback and the narrowing routines.

#include <gtest/gtest.h>

#include <set>

#include "shell/random.h"
#include "support/test_rig.h"

namespace {

TEST(Random, TheFirstResultsOfARunAreFixed) {
  test::TestRig rig;
  const uint16_t expected[] = {0xAF74, 0xFCBD, 0x7706, 0xC447, 0x17D0, 0x04A9, 0x5152, 0x8533};
  for (const uint16_t e : expected) EXPECT_EQ(shell::random_word(rig.game()), e);
  for (int i = 0; i < 92; ++i) shell::random_word(rig.game());
  EXPECT_EQ(rig.game().random_state, 0x00DF);  // the hundredth: its high byte is 0
}

TEST(Random, AStateWithAZeroByteTakesTheTimer) {
  for (const uint16_t s : {uint16_t{0x00DF}, uint16_t{0x4500}, uint16_t{0x0000}}) {
    EXPECT_NE(shell::next_random_state(s, 1), shell::next_random_state(s, 2)) << s;
    // With P replaced by the timer t: 4t + 1536 (t >> 8) + s + 0x3619.
    const uint16_t t = 0x1234;
    EXPECT_EQ(shell::next_random_state(s, t), static_cast<uint16_t>(4 * t + 1536 * (t >> 8) + s + 0x3619)) << s;
  }
  // A state without a zero byte ignores the timer.
  EXPECT_EQ(shell::next_random_state(0x3797, 1), shell::next_random_state(0x3797, 999));
}

TEST(Random, PercentCoversZeroToNinetyNineOnly) {
  test::TestRig rig;
  std::set<uint16_t> seen;
  // One draw from every state the generator can be in.
  for (int state = 0; state <= 0xFFFF; ++state) {
    rig.game().random_state = static_cast<uint16_t>(state);
    const uint16_t v = shell::random_percent(rig.game());
    ASSERT_LT(v, 100);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 100u);
}

TEST(Random, NarrowingRoutinesMaskOneStep) {
  test::TestRig a, b;
  EXPECT_EQ(shell::random_below_4(a.game()), shell::random_word(b.game()) & 3);
  EXPECT_EQ(shell::random_below_64(a.game()), shell::random_word(b.game()) & 63);
  EXPECT_EQ(a.game().random_state, b.game().random_state);
}

}  // namespace
