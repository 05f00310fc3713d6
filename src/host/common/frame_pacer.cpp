#include "host/common/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace host {

using namespace pacing;

FramePacer::FramePacer(FrameWaits& waits, int fast_speed)
    : waits_(waits),
      fast_speed_(fast_speed == 2 || fast_speed == kFastest ? fast_speed : 4),
      last_real_us_(waits.now_us()) {
  clock_.set_game_time(0, last_real_us_);
}

uint64_t FramePacer::look_at_time() {
  const uint64_t real = waits_.now_us();
  const uint64_t expected = std::max(last_real_us_, sleeping_until_us_);
  if (real > expected + kLongestGapUs && !clock_.paused() && clock_.speed() != kFastest) {
    // Counted as one frame: the game goes on from where it stood, neither rushing
    // through the gap nor losing what came in it.
    clock_.set_game_time(clock_.now(last_real_us_) + kFrameUs, real);
  }
  last_real_us_ = std::max(last_real_us_, real);
  return last_real_us_;
}

uint64_t FramePacer::game_now() { return clock_.now(look_at_time()); }

void FramePacer::sync_clock() {
  if (machine_ && !following_) machine_->set_elapsed_us(game_now());
}

void FramePacer::input_came() {
  input_arrived_ = true;
  // A key pressed now starts its repeat delay now.
  sync_clock();
}

void FramePacer::controls_changed() {
  const uint64_t real = look_at_time();
  if (clock_.paused() != paused()) clock_.set_paused(paused(), real);
  const int speed = fast_forward_ ? fast_speed_ : 1;
  if (clock_.speed() != speed) clock_.set_speed(speed, real);
}

bool FramePacer::take(const TimeRequests& asked) {
  const uint8_t was_paused = pause_reasons_;
  const bool was_fast = fast_forward_;
  if (asked.pause_presses % 2 != 0) pause_reasons_ ^= static_cast<uint8_t>(PauseReason::Player);
  fast_forward_ = asked.fast_forward;
  if (pause_reasons_ == was_paused && fast_forward_ == was_fast) return false;
  controls_changed();
  return true;
}

bool FramePacer::set_paused(PauseReason why, bool paused) {
  const uint8_t was = pause_reasons_;
  const auto bit = static_cast<uint8_t>(why);
  pause_reasons_ = paused ? pause_reasons_ | bit : pause_reasons_ & ~bit;
  if (pause_reasons_ == was) return false;
  controls_changed();
  return true;
}

void FramePacer::follow_recording(std::optional<uint64_t> recorded_us) {
  if (recorded_us) {
    following_ = true;
    recorded_us_ = *recorded_us;
    return;
  }
  if (following_) live_from_machine_ = true;
  following_ = false;
}

bool FramePacer::pass_slept_frame(pc::Machine& machine) {
  if (!catching_up_) return false;
  // Frames pass up to the one the game's time is in now, with the time these frames
  // take themselves.
  const uint64_t next = next_frame_start(machine.elapsed_us());
  if (following_ || next > game_now()) {
    catching_up_ = false;
    return false;
  }
  machine.set_elapsed_us(next);
  return true;
}

FramePacer::Start FramePacer::begin_frame(pc::Machine& machine) {
  machine_ = &machine;
  const uint64_t real = look_at_time();
  if (std::exchange(live_from_machine_, false)) clock_.set_game_time(machine.elapsed_us(), real);
  frame_game_us_ = clock_.now(real);
  if (!following_) machine.set_elapsed_us(frame_game_us_);
  Start start;
  if (clock_.speed() != 1) {
    // Frames come far faster than anyone types or the display shows them.
    start.look = real - last_look_us_ >= kFastLookUs;
    start.show = real - last_show_us_ >= kFrameUs;
  }
  if (start.look) last_look_us_ = real;
  if (start.show) last_show_us_ = real;
  return start;
}

void FramePacer::picture(bool changed) { still_frames_ = changed ? 0 : std::min(still_frames_ + 1, kStillFrames); }

void FramePacer::end_frame(pc::Machine& machine, bool menu_waits, bool may_idle) {
  machine_ = &machine;
  look_at_time();
  wait_while_paused();
  if (following_) {
    // A replay keeps to the recording's own time, at the chosen speed.
    clock_.follow_recording(recorded_us_, look_at_time());
    wait_for(recorded_us_, menu_waits, false);
  } else if (may_idle && idles(menu_waits)) {
    idle(machine, next_frame_start(frame_game_us_));
  } else {
    wait_for(next_frame_start(frame_game_us_), menu_waits, true);
    sync_clock();
  }
  machine_ = nullptr;
}

bool FramePacer::sleep(const FrameWaits::Sleep& sleep) {
  sleeping_until_us_ = std::max(sleep.until_us, last_real_us_);
  const bool reached = waits_.sleep(sleep);
  look_at_time();
  sleeping_until_us_ = 0;
  last_yield_us_ = last_real_us_;
  return reached;
}

// Nothing moves while paused: the clock stands and no frame ends. The host still
// answers: its own keys, a close, a redraw.
void FramePacer::wait_while_paused() {
  while (paused()) sleep({last_real_us_ + kLongestSleepUs, true, true, true});
}

// A menu waits for input and nothing has changed for a while: one sleep until input
// comes (or a bound, for the clock's sake) instead of a wake-up every frame.
bool FramePacer::idles(bool menu_waits) const {
  // Input already taken this frame has not reached the game yet: no sleep before it does.
  return menu_waits && !input_arrived_ && !following_ && !paused() && clock_.speed() == 1 &&
         still_frames_ >= kStillFrames;
}

// The frames slept through pass at once afterwards, so that the game counts every one
// and its clock keeps to the grid; the input that ended the sleep stays with the host
// until they have, and reaches the game in the frame after them.
void FramePacer::idle(pc::Machine& machine, uint64_t frame_end_us) {
  sleep({last_real_us_ + kLongestSleepUs, true, false, true});
  const uint64_t now = game_now();
  if (now < frame_end_us) {
    machine.set_elapsed_us(now);
    return;
  }
  catching_up_ = true;
  machine.set_elapsed_us(frame_end_us);
}

// In a menu, input ends the wait for the frame at once (but not more often than every
// few milliseconds), so that the pointer is drawn and shown where it went without
// waiting for the next 60 Hz frame.
bool FramePacer::early_frame(bool menu_waits) {
  if (!input_arrived_ || !menu_waits || following_ || clock_.speed() != 1) return false;
  const uint64_t real = look_at_time();
  if (real < last_early_us_ + kEarliestFrameUs) return false;
  input_arrived_ = false;
  last_early_us_ = real;
  return true;
}

// Sleeps until the game's time reaches the deadline. Input that comes meanwhile is
// handed over at once; in a menu it wakes the sleep, and may end the frame early.
void FramePacer::wait_for(uint64_t game_deadline_us, bool menu_waits, bool early) {
  for (;;) {
    wait_while_paused();
    if (early && early_frame(menu_waits)) return;
    const uint64_t real = look_at_time();
    const auto left_us = clock_.real_wait(game_deadline_us, real);
    if (!left_us) {  // as fast as it goes: only the frames move the game's time on
      clock_.set_game_time(std::max(game_deadline_us, clock_.now(real)), real);
      yield_if_due();
      return;
    }
    if (*left_us == 0) {  // late: the host still has its turn now and then
      yield_if_due();
      return;
    }
    if (sleep({real + *left_us, menu_waits, true, still_frames_ >= kStillFrames})) return;
  }
}

void FramePacer::yield_if_due() {
  if (last_real_us_ - last_yield_us_ >= kFastYieldUs) sleep({last_real_us_, false, true, false});
}

}  // namespace host
