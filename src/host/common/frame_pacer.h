#pragma once
// The one place that decides when a live host's frame ends, the window's and the page's
// alike: the game's clock (pause and why, fast forward), the idle sleep of a waiting menu
// and the frames it slept through, the early frame on input in a menu, a gap in real
// time, and a replay keeping to its recording's clock. A host gives it only the real
// time and a way to sleep (FrameWaits), and hands it its events; the headless runner
// keeps its own virtual time and has none.

#include <cstdint>
#include <optional>

#include "host/common/game_clock.h"
#include "host/common/time_requests.h"
#include "pc/machine.h"

namespace host {

namespace pacing {
// Unchanged pictures in a row before a waiting menu may sleep until input comes.
inline constexpr int kStillFrames = 3;
// How long such a sleep, or a look while paused, lasts at most without input: the bound
// on how late the clock is looked at (and a signal heard, a page's question answered).
inline constexpr uint64_t kLongestSleepUs = 250'000;
// A frame that input ends early, in a menu: at most this often.
inline constexpr uint64_t kEarliestFrameUs = 4'000;
// Real time beyond what a wait was for that is a gap, not a late frame: the machine
// asleep, the page hidden, a question that blocked the program. It counts as one frame.
inline constexpr uint64_t kLongestGapUs = 250'000;
// As fast as it goes: how often the host's events are looked at, and how often the host
// gets a sleep of nothing (the page hands the browser its turn).
inline constexpr uint64_t kFastLookUs = 2'000;
inline constexpr uint64_t kFastYieldUs = 12'000;
}  // namespace pacing

// What a live host does for its pacer.
class FrameWaits {
 public:
  virtual ~FrameWaits() = default;
  // Real time, in microseconds, from a monotonic clock.
  virtual uint64_t now_us() = 0;

  struct Sleep {
    uint64_t until_us = 0;        // real time to sleep until (at or before now: only look)
    bool input_ends_it = false;   // input coming ends it sooner
    bool hand_over = true;        // what came is handed over when it ends: the game's input to
                                  // the machine, the host's own events to the pacer; false
                                  // leaves it waiting, for the frames slept through to pass first
    bool picture_still = false;   // nothing new is shown: no display frame need be waited for
  };
  // True when it slept to the deadline; false when input (or anything) ended it sooner.
  // A host may end it a little before the deadline, to meet its display's next frame.
  virtual bool sleep(const Sleep& sleep) = 0;
};

// Why the game stands still; any one of them stops it.
enum class PauseReason : uint8_t { Player = 1, Minimised = 2, Hidden = 4 };

class FramePacer {
 public:
  // `fast_speed`: fast forward's speed, 2, 4 or kFastest.
  FramePacer(FrameWaits& waits, int fast_speed);

  // --- Events the host hands over, at any time (in its sleeps too).
  // Input for the game came (a key, a button, the pointer moved): the machine's clock
  // is brought up to now first, so that it is taken at the time it came.
  void input_came();
  // Pause pressed, fast forward held or let go. True when pause or speed changed.
  bool take(const TimeRequests& asked);
  // The window minimised or shown again, the page hidden or shown. True on a change.
  bool set_paused(PauseReason why, bool paused);
  // A replay plays in front of the host: the machine's clock comes from the recording,
  // and its frames keep to `recorded_us`, the recording's clock at the end of the retrace
  // under way. nullopt: the session is live (again), its clock going on from the
  // machine's.
  void follow_recording(std::optional<uint64_t> recorded_us);

  bool paused() const { return pause_reasons_ != 0; }
  bool paused_by(PauseReason why) const { return (pause_reasons_ & static_cast<uint8_t>(why)) != 0; }
  // 1 (real time), 2, 4 or kFastest; 1 while paused.
  int speed() const { return paused() ? 1 : clock_.speed(); }
  bool following_recording() const { return following_; }
  // Whether the game's input may reach the machine: not while paused or replaying.
  bool game_input() const { return !paused() && !following_; }

  // --- The frame, at each retrace.
  // First: true when this is a frame slept through, which passes at once on the 60 Hz
  // grid; the host then shows nothing and takes no input.
  bool pass_slept_frame(pc::Machine& machine);
  // What the host is to do in a frame that begins.
  struct Start {
    bool look = true;  // look at the host's events (running fast: only every few ms)
    bool show = true;  // show the picture (running fast: at the display's rate)
  };
  // Then: the frame begins; a live session's machine gets the game's time now.
  Start begin_frame(pc::Machine& machine);
  // The host compared the picture with the one shown: `changed` or not.
  void picture(bool changed);
  // Last, once the host has shown the frame: waits while paused, then until the frame
  // ends, and sets the machine's clock to its end. `menu_waits`: a menu waits for input
  // (the session says so); `may_idle`: the host can sleep until input now.
  void end_frame(pc::Machine& machine, bool menu_waits, bool may_idle);

 private:
  // Real time now; a gap since the time was last looked at (or since the end of the
  // sleep under way) counts as one frame.
  uint64_t look_at_time();
  uint64_t game_now();
  // The machine's clock brought up to the game's time (live, within a frame).
  void sync_clock();
  void controls_changed();
  bool sleep(const FrameWaits::Sleep& sleep);
  void wait_while_paused();
  bool idles(bool menu_waits) const;
  void idle(pc::Machine& machine, uint64_t frame_end_us);
  bool early_frame(bool menu_waits);
  void wait_for(uint64_t game_deadline_us, bool menu_waits, bool early);
  void yield_if_due();

  FrameWaits& waits_;
  GameClock clock_;
  int fast_speed_;
  bool fast_forward_ = false;
  uint8_t pause_reasons_ = 0;
  bool following_ = false;
  bool live_from_machine_ = false;   // went live: the clock takes up the machine's time
  uint64_t recorded_us_ = 0;
  pc::Machine* machine_ = nullptr;   // within a frame: for input that comes
  uint64_t frame_game_us_ = 0;       // the game's time as the frame began
  uint64_t last_real_us_;            // when the time was last looked at
  uint64_t sleeping_until_us_ = 0;   // within a sleep: its deadline
  int still_frames_ = 0;             // pictures unchanged in a row
  bool catching_up_ = false;         // frames slept through are to pass
  bool input_arrived_ = false;       // since a frame last ended early for it
  uint64_t last_early_us_ = 0;
  uint64_t last_look_us_ = 0;
  uint64_t last_show_us_ = 0;
  uint64_t last_yield_us_ = 0;
};

}  // namespace host
