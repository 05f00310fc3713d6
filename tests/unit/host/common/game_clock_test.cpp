// The game's time in a real-time host: real time, faster, standing still while paused,
// and never a jump when the player changes any of it.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "host/common/game_clock.h"

namespace {

using host::GameClock;
using host::kFastest;

TEST(GameClock, RunsWithTheRealClockFromWhereItWasMadeAtTheChosenSpeed) {
  for (const int speed : {1, 2, 4}) {
    SCOPED_TRACE(speed);
    GameClock clock(1'000'000);
    EXPECT_EQ(clock.now(1'000'000), 0u);
    EXPECT_EQ(clock.now(500'000), 0u);  // before it was made: not yet running
    clock.set_speed(speed, 1'000'000);
    EXPECT_EQ(clock.speed(), speed);
    EXPECT_EQ(clock.now(1'016'667), 16'667u * static_cast<uint64_t>(speed));
    EXPECT_EQ(clock.now(61'000'000), 60'000'000u * static_cast<uint64_t>(speed));
  }
  // Any other speed is real time.
  GameClock clock;
  clock.set_speed(3, 0);
  EXPECT_EQ(clock.speed(), 1);
  clock.set_speed(-4, 0);
  EXPECT_EQ(clock.now(10), 10u);
}

TEST(GameClock, PauseStandsStillAndGoesOnFromWhereItStood) {
  GameClock clock;
  clock.set_paused(true, 2'000'000);
  EXPECT_TRUE(clock.paused());
  EXPECT_EQ(clock.now(2'000'000), 2'000'000u);
  EXPECT_EQ(clock.now(9'000'000), 2'000'000u);
  clock.set_paused(true, 9'000'000);  // paused again: still where it stood
  EXPECT_EQ(clock.now(12'000'000), 2'000'000u);
  clock.set_paused(false, 12'000'000);
  EXPECT_FALSE(clock.paused());
  EXPECT_EQ(clock.now(12'000'000), 2'000'000u);
  EXPECT_EQ(clock.now(12'500'000), 2'500'000u);
  // Paused while fast: it stands, then goes on at that speed.
  clock.set_speed(4, 13'000'000);
  clock.set_paused(true, 14'000'000);
  EXPECT_EQ(clock.now(20'000'000), 7'000'000u);
  clock.set_paused(false, 20'000'000);
  EXPECT_EQ(clock.now(21'000'000), 11'000'000u);
}

TEST(GameClock, NoChangeOfSpeedOrPauseMakesTheTimeJump) {
  // The speed changes at odd moments; the time just before and at each is the same,
  // and it never goes back.
  GameClock clock;
  const int speeds[] = {2, 4, 1, kFastest, 4, 1, 2, kFastest, 1};
  uint64_t real = 0, last = 0;
  for (int step = 0; step < 200; ++step) {
    real += 7'919 * static_cast<uint64_t>(step % 13 + 1);
    const uint64_t before = clock.now(real);
    EXPECT_GE(before, last);
    switch (step % 3) {
      case 0: clock.set_speed(speeds[step % 9], real); break;
      case 1: clock.set_paused(!clock.paused(), real); break;
      default: break;
    }
    EXPECT_EQ(clock.now(real), before) << step;
    last = before;
  }
}

TEST(GameClock, AtTheFastestSpeedOnlyTheHostMovesIt) {
  GameClock clock;
  EXPECT_EQ(clock.now(3'000'000), 3'000'000u);
  clock.set_speed(kFastest, 3'000'000);
  EXPECT_EQ(clock.now(60'000'000), 3'000'000u);
  clock.set_game_time(3'016'667, 60'000'000);
  EXPECT_EQ(clock.now(61'000'000), 3'016'667u);
  // And back to real time from the last frame's time.
  clock.set_speed(1, 62'000'000);
  EXPECT_EQ(clock.now(62'000'000), 3'016'667u);
  EXPECT_EQ(clock.now(62'100'000), 3'116'667u);
  // A replay taking up its own time after a gap: from there on it runs as before.
  clock.set_game_time(10'000'000, 70'000'000);
  EXPECT_EQ(clock.now(70'000'000), 10'000'000u);
  EXPECT_EQ(clock.now(71'000'000), 11'000'000u);
}

TEST(GameClock, TheRealWaitForAGameTimeIsLongEnoughAndNoLonger) {
  struct Case {
    int speed;
    bool paused;
    uint64_t game_us;  // asked for, from real time 1 000 000 where the game's is 1 000 000
    std::optional<uint64_t> wait;
  };
  const Case cases[] = {
      {1, false, 1'016'667, 16'667}, {2, false, 1'016'667, 8'334}, {4, false, 1'016'667, 4'167},
      {4, false, 1'000'004, 1},      {4, false, 1'000'001, 1},     {1, false, 1'000'000, 0},
      {2, false, 999'000, 0},        {1, true, 1'016'667, std::nullopt},
      {kFastest, false, 1'016'667, std::nullopt}, {kFastest, false, 1'000'000, 0}, {1, true, 500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.speed) + (c.paused ? " paused " : " ") + std::to_string(c.game_us));
    GameClock clock;
    clock.set_speed(c.speed, 1'000'000);
    clock.set_paused(c.paused, 1'000'000);
    const auto wait = clock.real_wait(c.game_us, 1'000'000);
    EXPECT_EQ(wait, c.wait);
    // Waited that long, the game's time is there; a microsecond less, it is not.
    if (wait && *wait > 0) {
      EXPECT_GE(clock.now(1'000'000 + *wait), c.game_us);
      EXPECT_LT(clock.now(1'000'000 + *wait - 1), c.game_us);
    }
  }
}

TEST(GameClock, TheNextFrameAlwaysStartsInTheFrameAfter) {
  // A frame is a sixtieth of a second; n starts at the first microsecond at or after n / 60 s.
  const auto frame_of = [](uint64_t us) { return us * 60 / 1'000'000; };
  const auto frame_start = [](uint64_t n) { return (n * 1'000'000 + 59) / 60; };
  for (uint64_t n = 0; n < 5000; ++n) {
    const uint64_t start = frame_start(n);
    const uint64_t next = frame_start(n + 1);
    ASSERT_EQ(frame_of(start), n);
    // From its first microsecond, its middle and its last, the next frame's first.
    for (const uint64_t us : {start, (start + next) / 2, next - 1}) {
      SCOPED_TRACE(us);
      ASSERT_EQ(frame_of(us), n);
      const uint64_t got = host::next_frame_start(us);
      ASSERT_GT(got, us);
      ASSERT_EQ(got, next);
      ASSERT_EQ(frame_of(got), n + 1);
    }
  }
  // Far on, after days of play.
  const uint64_t week = 7ULL * 24 * 3600 * 1'000'000;
  EXPECT_EQ(host::next_frame_start(week), week + 16'667);
  EXPECT_EQ(host::next_frame_start(week + 16'666), week + 16'667);
  EXPECT_EQ(host::next_frame_start(week + 16'667), week + 33'334);
}

// A replay keeps to its recording's time, but a gap in the recording of more than a
// second, or a replay more than a tenth of a second late, is taken up from where it is.
TEST(GameClock, FollowingARecordingTakesUpOnlyGapsAndDelays) {
  struct Case {
    uint64_t recording_us;  // with the game's time at 10 s
    uint64_t game_us_after;
  };
  const Case cases[] = {
      {10'000'000, 10'000'000},  // in step
      {10'500'000, 10'000'000},  // ahead by half a second: waited for as usual
      {11'000'000, 10'000'000},  // a second ahead: still waited for
      {11'000'001, 11'000'001},  // a longer gap: taken up at once
      {9'900'000, 10'000'000},   // the replay a tenth of a second late: it catches up
      {9'899'999, 9'899'999},    // later still: it goes on from where the recording is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recording_us);
    GameClock clock(5'000'000);
    clock.set_game_time(10'000'000, 5'000'000);
    clock.follow_recording(c.recording_us, 5'000'000);
    EXPECT_EQ(clock.now(5'000'000), c.game_us_after);
    EXPECT_EQ(clock.now(5'000'100), c.game_us_after + 100);  // and runs on with the real clock
  }
}

}  // namespace
