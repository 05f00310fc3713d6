// The frame pacer on a fake clock: when frames end, what the game's clock says at each,
// and when the host's input reaches the machine, in menus and matches, paused, fast,
// after gaps in real time, and following a recording.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "host/common/frame_pacer.h"
#include "pc/host.h"
#include "pc/input_tap.h"
#include "pc/machine.h"

namespace {

using host::FramePacer;
using host::FrameWaits;
using host::kFastest;
using host::kFrameUs;
using host::next_frame_start;
using host::PauseReason;
using host::TimeRequests;
namespace pacing = host::pacing;

constexpr uint64_t kSecond = 1'000'000;

// What comes to the host, at a real time.
struct Arrival {
  enum Kind { KeyDown, KeyUp, Pause, FastOn, FastOff, Block, Suspend } kind;
  uint64_t at_us;
  uint64_t lasting_us = 0;  // Block: the host is held up this long as it hands it over;
                            // Suspend: the machine stops this long within the sleep
};

// What the machine was handed, as it came.
struct Handed {
  uint64_t retrace;
  bool clock;          // else a key
  uint64_t value;      // the clock, or the key's code (with 0x80 for a release)
};

class Log : public pc::InputTap {
 public:
  explicit Log(pc::Machine& machine) : machine_(machine) {}
  void clock_moved(uint64_t elapsed_us) override { handed.push_back({machine_.retraces(), true, elapsed_us}); }
  void key(uint8_t code, bool, bool down) override {
    handed.push_back({machine_.retraces(), false, static_cast<uint64_t>(code | (down ? 0 : 0x80))});
  }
  void mouse_moved(int, int) override {}
  void mouse_button(int, bool) override {}
  // The retrace in which the key (code, release bit) reached the machine; nullopt if never.
  std::optional<uint64_t> retrace_of_key(uint64_t value) const {
    for (const Handed& h : handed) {
      if (!h.clock && h.value == value) return h.retrace;
    }
    return std::nullopt;
  }
  std::vector<Handed> handed;

 private:
  pc::Machine& machine_;
};

// A host on a fake clock: sleeps move the clock on; input comes at set times.
class Rig : public FrameWaits, public pc::Host {
 public:
  explicit Rig(int fast_speed = 4) : pacer(*this, fast_speed), log(machine) {
    machine.attach(*this);
    machine.set_input_tap(&log);
  }
  ~Rig() override { machine.set_input_tap(nullptr); }

  uint64_t now_us() override { return now; }
  bool sleep(const Sleep& s) override {
    sleeps.push_back(s);
    const uint64_t until = std::max(now, s.until_us);
    bool reached = true;
    if (!arrivals.empty() && arrivals.front().kind == Arrival::Suspend && arrivals.front().at_us <= until) {
      now = until + arrivals.front().lasting_us;  // the machine slept through it all
      arrivals.pop_front();
    } else if (s.input_ends_it && !arrivals.empty() && arrivals.front().at_us < until) {
      now = std::max(now, arrivals.front().at_us);
      reached = false;
    } else {
      now = until;
    }
    if (s.hand_over) hand_over();
    return reached;
  }

  void retrace(pc::Machine& m) override {
    retrace_real.push_back(now);
    now += work_us;  // what the game's frame costs
    if (pacer.pass_slept_frame(m)) {
      ++slept;
      return;
    }
    if (pacer.begin_frame(m).look) hand_over();
    pacer.picture(picture_changes);
    pacer.end_frame(m, menu_waits, true);
  }

  // What came by now reaches the machine and the pacer, as a host hands it over.
  void hand_over() {
    while (!arrivals.empty() && arrivals.front().at_us <= now) {
      const Arrival a = arrivals.front();
      arrivals.pop_front();
      switch (a.kind) {
        case Arrival::KeyDown:
        case Arrival::KeyUp:
          if (!pacer.game_input()) break;
          pacer.input_came();
          if (a.kind == Arrival::KeyDown) machine.keyboard().press(0x1C, false);
          else machine.keyboard().release(0x1C, false);
          break;
        case Arrival::Pause: pacer.take({1, fast}); break;
        case Arrival::FastOn:
        case Arrival::FastOff:
          fast = a.kind == Arrival::FastOn;
          pacer.take({0, fast});
          break;
        case Arrival::Block: now += a.lasting_us; break;
        case Arrival::Suspend: arrivals.push_front(a); return;  // within a sleep only
      }
    }
  }

  // Runs frames until the fake clock reaches `until_us`.
  void run_until(uint64_t until_us) {
    while (now < until_us) machine.wait_vertical_retrace();
  }
  void run_frames(int frames) {
    for (int i = 0; i < frames; ++i) machine.wait_vertical_retrace();
  }
  // The machine's clock after each retrace, in order.
  std::vector<uint64_t> clocks_after() const;

  uint64_t now = 5 * kSecond;
  uint64_t work_us = 200;
  bool menu_waits = false;
  bool picture_changes = true;
  bool fast = false;
  std::deque<Arrival> arrivals;
  std::vector<Sleep> sleeps;
  std::vector<uint64_t> retrace_real;  // real time as each retrace began
  int slept = 0;                       // retraces that were frames slept through
  pc::Machine machine{pc::MachineConfig{}};
  FramePacer pacer;
  Log log;
};

constexpr uint8_t kEnter = 0x1C;
constexpr uint64_t kEnterUp = kEnter | 0x80;

// The game's clock as each retrace began: what the retraces before it handed over last.
uint64_t clock_at_retrace(const Rig& rig, uint64_t retrace) {
  uint64_t clock = 0;
  for (const Handed& h : rig.log.handed) {
    if (h.retrace >= retrace) break;
    if (h.clock) clock = h.value;
  }
  return clock;
}

TEST(FramePacer, AnIdleMenuSleepsAndStillGivesTheGameEveryFrameOnTheGrid) {
  Rig rig;
  rig.menu_waits = true;
  rig.picture_changes = false;
  rig.run_until(rig.now + 10 * kSecond);
  // Every 60 Hz frame of the ten seconds reached the game, most of them slept through.
  const uint64_t frames = rig.machine.retraces();
  const uint64_t game = rig.machine.elapsed_us();
  EXPECT_GE(game, 10 * kSecond - pacing::kLongestSleepUs);
  EXPECT_NEAR(static_cast<double>(frames), static_cast<double>(game) * 60 / kSecond, 2.0);
  EXPECT_GT(rig.slept, 500);
  // Few wake-ups: a sleep of the longest a time, not one a frame.
  EXPECT_LE(rig.sleeps.size(), 10 * kSecond / pacing::kLongestSleepUs + 8);
  for (const auto& s : rig.sleeps) EXPECT_LE(s.until_us - rig.retrace_real.front(), 11 * kSecond);
  // The slept frames are on the grid: each a frame after the one before.
  uint64_t last = 0;
  int on_grid = 0;
  for (const Handed& h : rig.log.handed) {
    if (!h.clock) continue;
    if (last != 0 && h.value == next_frame_start(last)) ++on_grid;
    last = h.value;
  }
  EXPECT_GE(on_grid, rig.slept);
}

TEST(FramePacer, InputWakesAnIdleMenuAndReachesTheGameOnlyAfterTheFramesSleptThrough) {
  Rig rig;
  rig.menu_waits = true;
  rig.picture_changes = false;
  rig.run_until(rig.now + kSecond);
  // A press and its release within a frame, while the menu sleeps.
  const uint64_t at = rig.now + 150'000;
  rig.arrivals = {{Arrival::KeyDown, at}, {Arrival::KeyUp, at + 3'000}};
  rig.run_until(at + kSecond);
  const auto down = rig.log.retrace_of_key(kEnter);
  const auto up = rig.log.retrace_of_key(kEnterUp);
  ASSERT_TRUE(down && up) << "the press or its release never reached the machine";
  EXPECT_LE(*down, *up);
  // The game has counted all the frames before it, on the grid (its clock started
  // with the rig's at 5 s).
  EXPECT_NEAR(static_cast<double>(clock_at_retrace(rig, *down + 1)), static_cast<double>(at - 5 * kSecond),
              2.0 * kFrameUs);
  // None was lost (input ending frames early in the menu adds some).
  EXPECT_GE(static_cast<double>(rig.machine.retraces()) + 2, static_cast<double>(rig.machine.elapsed_us()) * 60 / kSecond);
}

TEST(FramePacer, InputEndsAMenuFrameEarlyButAtMostEvery4Ms) {
  Rig rig;
  rig.menu_waits = true;  // the picture changes: no idle sleep, but input ends frames
  const uint64_t from = rig.now;
  for (uint64_t t = from + 1'000; t < from + kSecond; t += 1'000) rig.arrivals.push_back({Arrival::KeyDown, t});
  rig.run_until(from + kSecond);
  const auto& real = rig.retrace_real;
  ASSERT_GT(real.size(), 2u);
  // Input ended a frame every 4 ms, beside those on the 60 Hz grid, and never sooner
  // (the figure itself, not the pacer's constant, so that a constant gone wrong is caught).
  constexpr uint64_t kFourMs = 4'000;
  EXPECT_GE(real.size(), kSecond / kFourMs + 40);
  EXPECT_LE(real.size(), kSecond / kFourMs + 62);
  for (std::size_t i = 2; i < real.size(); ++i) EXPECT_GE(real[i] - real[i - 2], kFourMs) << i;
  // Without input a menu keeps to 60 Hz.
  Rig still;
  still.menu_waits = true;
  still.run_until(still.now + kSecond);
  EXPECT_NEAR(static_cast<double>(still.machine.retraces()), 60.0, 2.0);
}

TEST(FramePacer, PauseStandsTheClockAndGoesOnWhereItStood) {
  Rig rig;
  rig.run_frames(30);
  const uint64_t pause_at = rig.now + 5'000;
  rig.arrivals = {{Arrival::Pause, pause_at}, {Arrival::KeyDown, pause_at + kSecond}, {Arrival::Pause, pause_at + 60 * kSecond}};
  const uint64_t frames_before = rig.machine.retraces();
  rig.run_frames(2);
  const uint64_t stood = clock_at_retrace(rig, frames_before + 1);
  // A minute paused: one frame ended in it (the one the pause came in, once it went on).
  EXPECT_GE(rig.now, pause_at + 60 * kSecond);
  EXPECT_EQ(rig.machine.retraces(), frames_before + 2);
  EXPECT_LE(rig.machine.elapsed_us() - stood, 2 * kFrameUs + 1'000);
  // The key pressed while paused never reached the game.
  EXPECT_EQ(rig.log.retrace_of_key(kEnter), std::nullopt);
  // It sleeps while paused, a bounded sleep at a time, and never spins.
  EXPECT_LE(rig.sleeps.size(), 30 + 60 * kSecond / pacing::kLongestSleepUs + 8);
  // Then on at 60 Hz from there.
  const uint64_t on_from = rig.machine.elapsed_us();
  rig.run_until(rig.now + kSecond);
  EXPECT_NEAR(static_cast<double>(rig.machine.elapsed_us() - on_from), static_cast<double>(kSecond), 2.0 * kFrameUs);
  // Minimised: paused too, until shown again; the player's pause stays his.
  EXPECT_TRUE(rig.pacer.set_paused(PauseReason::Minimised, true));
  EXPECT_TRUE(rig.pacer.paused());
  EXPECT_FALSE(rig.pacer.paused_by(PauseReason::Player));
  EXPECT_FALSE(rig.pacer.set_paused(PauseReason::Minimised, true));
  EXPECT_TRUE(rig.pacer.set_paused(PauseReason::Minimised, false));
  EXPECT_FALSE(rig.pacer.paused());
}

TEST(FramePacer, FastForwardRunsTheGameAtTwiceFourTimesOrAsFastAsItGoes) {
  struct Case {
    int speed;
    double game_seconds;  // in one real second; 0: as many frames as the work allows
  };
  for (const Case c : {Case{2, 2.0}, Case{4, 4.0}, Case{kFastest, 0}}) {
    SCOPED_TRACE(c.speed);
    Rig rig(c.speed);
    rig.run_frames(10);
    rig.arrivals = {{Arrival::FastOn, rig.now}};
    rig.run_frames(1);
    const uint64_t from_real = rig.now, from_game = rig.machine.elapsed_us(), from_frames = rig.machine.retraces();
    rig.run_until(from_real + kSecond);
    const double game = static_cast<double>(rig.machine.elapsed_us() - from_game) / kSecond;
    const auto frames = static_cast<double>(rig.machine.retraces() - from_frames);
    EXPECT_EQ(rig.pacer.speed(), c.speed);
    if (c.speed == kFastest) {
      // A frame's time each retrace, whatever the real time: here a frame costs 200 us.
      EXPECT_NEAR(frames, static_cast<double>(kSecond / rig.work_us), 60.0);
      EXPECT_NEAR(game, frames / 60, 0.05);
      // The host still gets its turn, every 12 ms or so.
      const auto turns = std::count_if(rig.sleeps.begin(), rig.sleeps.end(), [&](const FrameWaits::Sleep& s) {
        return s.until_us >= from_real && !s.input_ends_it;
      });
      EXPECT_NEAR(static_cast<double>(turns), kSecond / static_cast<double>(pacing::kFastYieldUs), 10.0);
    } else {
      EXPECT_NEAR(game, c.game_seconds, 0.05);
      EXPECT_NEAR(frames, 60 * c.game_seconds, 3.0);
    }
    // Let go: real time again, from where it got to.
    rig.arrivals = {{Arrival::FastOff, rig.now}};
    while (rig.pacer.speed() != 1) rig.run_frames(1);
    rig.run_frames(1);
    const uint64_t back = rig.machine.elapsed_us(), back_real = rig.now;
    rig.run_until(back_real + kSecond);
    EXPECT_NEAR(static_cast<double>(rig.machine.elapsed_us() - back), static_cast<double>(kSecond), 2.0 * kFrameUs);
  }
}

TEST(FramePacer, AGapInRealTimeCountsAsOneFrameAndLosesNoInput) {
  // A question that blocks the host as it hands its events over (the close question),
  // and a machine asleep within a frame's sleep; input comes during or just after.
  struct Case {
    const char* what;
    Arrival::Kind kind;
    bool menu;
  };
  for (const Case c : {Case{"blocking question, match", Arrival::Block, false},
                       Case{"blocking question, menu", Arrival::Block, true},
                       Case{"machine asleep, match", Arrival::Suspend, false},
                       Case{"machine asleep, menu", Arrival::Suspend, true}}) {
    SCOPED_TRACE(c.what);
    Rig rig;
    rig.menu_waits = c.menu;
    rig.run_frames(20);
    const uint64_t block_at = rig.now + 3'000;
    const uint64_t frames_before = rig.machine.retraces();
    const uint64_t clock_before = rig.machine.elapsed_us();
    rig.arrivals = {{c.kind, block_at, 30 * kSecond}, {Arrival::KeyDown, block_at + 10 * kSecond},
                    {Arrival::KeyUp, block_at + 10 * kSecond + 1'000}};
    rig.run_frames(4);
    ASSERT_GE(rig.now, block_at + 30 * kSecond);
    // The game did not rush through the half minute: one frame for all of it.
    const uint64_t after_gap = clock_at_retrace(rig, frames_before + 2);
    EXPECT_LE(after_gap - clock_before, 2 * kFrameUs + 1'000);
    // The key that came in it reached the game, a press and its release, in the
    // frame after the gap.
    const auto down = rig.log.retrace_of_key(kEnter);
    const auto up = rig.log.retrace_of_key(kEnterUp);
    ASSERT_TRUE(down && up) << "input that came in the gap was lost";
    EXPECT_LE(*down, frames_before + 2);
    EXPECT_EQ(*down, *up);
    // And on at 60 Hz.
    const uint64_t on_from = rig.machine.elapsed_us(), on_real = rig.now;
    rig.run_until(on_real + kSecond);
    EXPECT_NEAR(static_cast<double>(rig.machine.elapsed_us() - on_from), static_cast<double>(kSecond), 2.0 * kFrameUs);
  }
}

TEST(FramePacer, APressAndItsReleaseWithinOneFrameReachTheGameAsAPress) {
  Rig rig;
  rig.run_frames(10);
  const uint64_t at = rig.now + 2'000;
  rig.arrivals = {{Arrival::KeyDown, at}, {Arrival::KeyUp, at + 4'000}};
  const uint64_t frame = rig.machine.retraces() + 1;
  // The bytes the game's keyboard interrupt takes, one a retrace.
  std::vector<uint8_t> latched;
  for (int i = 0; i < 4; ++i) {
    rig.machine.wait_vertical_retrace();
    if (latched.empty() || latched.back() != rig.machine.keyboard().data_port()) {
      latched.push_back(rig.machine.keyboard().data_port());
    }
  }
  // Both reached the machine as the frame they came in ended, and the game takes the
  // make code, then the break code.
  EXPECT_EQ(rig.log.retrace_of_key(kEnter), frame);
  EXPECT_EQ(rig.log.retrace_of_key(kEnterUp), frame);
  EXPECT_EQ(latched, (std::vector<uint8_t>{kEnter, static_cast<uint8_t>(kEnterUp)}));
}

TEST(FramePacer, AReplayKeepsToTheRecordingsClockAndHandsOverToTheLiveOne) {
  Rig rig(2);
  // The recording's clock: 60 Hz, then a gap of ten minutes (its page hidden), then on.
  std::vector<uint64_t> recorded;
  for (int f = 1; f <= 60; ++f) recorded.push_back(next_frame_start(recorded.empty() ? 0 : recorded.back()));
  const uint64_t resumed = recorded.back() + 600 * kSecond;
  for (int f = 0; f < 60; ++f) recorded.push_back(next_frame_start(f == 0 ? resumed : recorded.back()));
  const uint64_t start_real = rig.now;
  for (const uint64_t r : recorded) {
    rig.machine.set_elapsed_us(r);  // as the replayer hands it over
    rig.pacer.follow_recording(r);
    rig.machine.wait_vertical_retrace();
    EXPECT_EQ(rig.machine.elapsed_us(), r) << "the pacer set a replay's clock";
  }
  // Two seconds of frames in two seconds of real time: the gap was not waited through.
  EXPECT_NEAR(static_cast<double>(rig.now - start_real), 2.0 * kSecond, 3.0 * kFrameUs);
  // At twice the speed, half the real time.
  rig.arrivals = {{Arrival::FastOn, rig.now}};
  const uint64_t fast_real = rig.now;
  uint64_t r = recorded.back();
  for (int f = 0; f < 120; ++f) {
    r = next_frame_start(r);
    rig.machine.set_elapsed_us(r);
    rig.pacer.follow_recording(r);
    rig.machine.wait_vertical_retrace();
  }
  EXPECT_NEAR(static_cast<double>(rig.now - fast_real), 1.0 * kSecond, 3.0 * kFrameUs);
  rig.arrivals = {{Arrival::FastOff, rig.now}};
  // A host too slow for the recording: the replay falls behind, the game's time runs
  // ahead of the recording's, and still the machine has the recording's clock.
  rig.work_us = 50'000;
  for (int f = 0; f < 31; ++f) {
    if (f == 30) rig.work_us = 90'000;  // the last a long one: the game's time is ahead at the end
    r = next_frame_start(r);
    rig.machine.set_elapsed_us(r);
    rig.pacer.follow_recording(r);
    rig.machine.wait_vertical_retrace();
    EXPECT_EQ(rig.machine.elapsed_us(), r) << "the pacer set a replay's clock";
  }
  EXPECT_EQ(rig.pacer.speed(), 1);
  // Live from here: on from the recording's last time, in real time.
  rig.work_us = 200;
  rig.pacer.follow_recording(std::nullopt);
  const uint64_t live_frame = rig.machine.retraces() + 1;
  const uint64_t live_real = rig.now;
  rig.run_until(live_real + kSecond);
  const uint64_t first_live = clock_at_retrace(rig, live_frame + 1);
  EXPECT_GT(first_live, r);
  EXPECT_LE(first_live - r, kFrameUs + 1'000);
  EXPECT_NEAR(static_cast<double>(rig.machine.elapsed_us() - r), static_cast<double>(kSecond), 3.0 * kFrameUs);
}

}  // namespace
