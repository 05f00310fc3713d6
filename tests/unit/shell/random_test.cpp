// The generator's fixed sequence, its timer fallback and the narrowing routines.

#include <gtest/gtest.h>

#include <optional>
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

// A UEFA cup draw for one of clubs 16-19: a base of 25 or less, but not 16.
bool uefa_base_fits(uint16_t base) { return base <= 25 && base != 16; }

TEST(DrawUntil, ADrawGoingRoundACycleEndsOnceTheClockMoves) {
  // With the clock standing at 3153 ticks the generator goes round eight states from
  // 243 whose values masked to 0-63 are only 16, 41, 45, 50, 51, 52 and 59.
  test::TestRig rig;
  game::Game& g = rig.game();
  test::set_tick_count(rig.machine(), 3153);
  g.random_state = 243;
  const uint16_t base = shell::draw_until(g, [&] { return shell::random_below_64(g); }, uefa_base_fits);
  EXPECT_TRUE(uefa_base_fits(base)) << base;
  EXPECT_EQ(rig.machine().tick_count(), 3154u) << "one tick of the clock breaks this cycle";
}

TEST(DrawUntil, EveryDrawThatEndsWhileTheClockStandsStillIsUnchanged) {
  test::TestRig plain_rig, rig;
  test::set_tick_count(plain_rig.machine(), 3153);
  test::set_tick_count(rig.machine(), 3153);
  int cycling = 0;
  for (int state = 0; state <= 0xFFFF; ++state) {
    // The plain loop, tried for as many draws as the generator has states.
    game::Game& plain = plain_rig.game();
    plain.random_state = static_cast<uint16_t>(state);
    std::optional<uint16_t> expected;
    for (int tries = 0; tries <= 0xFFFF && !expected; ++tries) {
      if (const uint16_t v = shell::random_below_64(plain); uefa_base_fits(v)) expected = v;
    }
    if (!expected) {
      ++cycling;
      continue;
    }
    game::Game& g = rig.game();
    g.random_state = static_cast<uint16_t>(state);
    ASSERT_EQ(shell::draw_until(g, [&] { return shell::random_below_64(g); }, uefa_base_fits), *expected) << state;
    ASSERT_EQ(g.random_state, plain.random_state) << state;
  }
  EXPECT_EQ(rig.machine().tick_count(), 3153u) << "the clock moved for a draw that ends";
  EXPECT_GT(cycling, 0) << "the fixture's clock has no cycle to show";
}

TEST(DrawUntil, ACycleThatNeverConsultsTheClockGivesNothingInTheEnd) {
  // 8380 lies on a cycle of four states with no zero byte, whose percents are 60,
  // 70, 85 and 87 whatever the clock says.
  test::TestRig rig;
  game::Game& g = rig.game();
  g.random_state = 8380;
  const uint32_t ticks = rig.machine().tick_count();
  const auto percent = shell::draw_until_or_none(g, [&] { return shell::random_percent(g); }, [](uint16_t v) { return v <= 1; });
  EXPECT_FALSE(percent.has_value()) << *percent;
  EXPECT_EQ(rig.machine().tick_count(), ticks + shell::kClockMovesBeforeGivingUp);
  // A value that the cycle does give is found at once.
  EXPECT_EQ(shell::draw_until_or_none(g, [&] { return shell::random_percent(g); }, [](uint16_t v) { return v == 85; }), 85);
}

// Draws of the game's own that a standing clock can catch in a cycle: each ends.
TEST(DrawUntil, ThePercentDrawEndsFromACycleOfRejectedValues) {
  test::TestRig rig;
  test::set_tick_count(rig.machine(), 7286);
  rig.game().random_state = 243;  // every value from here on is 100 or more, masked to 0-127
  EXPECT_LT(shell::random_percent(rig.game()), 100);
  EXPECT_GT(rig.machine().tick_count(), 7286u);
}

}  // namespace
