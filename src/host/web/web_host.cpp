#include "host/web/web_host.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "host/common/key_table.h"
#include "host/common/picture.h"
#include "host/common/screen_text.h"
#include "host/record/replay_host.h"
#include "host/web/browser.h"
#include "host/web_input/key_codes.h"
#include "pc/machine.h"

namespace host::web {

namespace {

constexpr uint64_t kFrameUs = 16'667;  // the 200-line modes refresh at 60 Hz
// A longer gap between frames is the page hidden (the browser sends no frames) or the
// machine asleep. The game's clock counts it as one frame: a match must not jump ahead
// by the minutes the player spent in another tab.
constexpr uint64_t kLongestGapUs = 250'000;
constexpr std::size_t kEventCapacity = 6 * 256;
// After this many retraces showing nothing new (an idle menu), frames are timed without
// the browser's animation frames.
constexpr int kStillFrames = 30;
// Running fast: the picture goes to the page at the display's rate, and running as fast
// as it goes, the browser gets a frame this often to stay live.
constexpr uint64_t kFastPresentUs = 16'667;
constexpr uint64_t kFastYieldUs = 12'000;
// While paused, how often the page's input is looked at.
constexpr double kPausedPollMs = 50;
// A menu waiting for input with nothing new to show sleeps this long at most (input
// wakes it), shorter than the gap that counts as the page hidden.
constexpr double kLongestSleepMs = 200;

// The whole picture converted afresh, apart from the page's picture: what the page's
// check of its canvas compares with.
std::vector<uint8_t> whole_rgba(const Picture& picture, std::span<const uint32_t> palette) {
  std::vector<uint8_t> rgba;
  rgba.reserve(picture.size() * 4);
  for (const uint8_t index : picture) {
    const uint32_t c = index < palette.size() ? palette[index] : 0;
    rgba.insert(rgba.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 0xFF});
  }
  return rgba;
}

std::string mark_text(bool paused, int speed) {
  if (paused) return "Paused (Pause or F9 goes on)";
  if (speed == kFastest) return "Fast forward (max)";
  if (speed != 1) return "Fast forward (" + std::to_string(speed) + "x)";
  return {};
}

}  // namespace

WebHost::WebHost(session::Session& session, int fast_forward, record::Replay* replay)
    : session_(session),
      replay_(replay),
      events_(kEventCapacity),
      fast_forward_(fast_forward),
      last_real_us_(real_us()) {
  clock_.set_game_time(0, last_real_us_);
  for (const auto& [code, usage] : known_codes()) {
    if (pc_key(usage)) browser::add_key(code, usage);
  }
  session_.set_end_listener(browser::game_ended);
  input_.set_game_input(replay_ == nullptr);
}

uint64_t WebHost::real_us() const { return static_cast<uint64_t>(browser::now_ms() * 1000); }

void WebHost::advance_clock(pc::Machine& machine) {
  const uint64_t real = real_us();
  if (real > last_real_us_ + kLongestGapUs && !clock_.paused() && clock_.speed() != kFastest) {
    clock_.set_game_time(elapsed_us_ + kFrameUs, real);
  }
  last_real_us_ = real;
  elapsed_us_ = std::max(elapsed_us_, clock_.now(real));
  machine.set_elapsed_us(elapsed_us_);
}

void WebHost::take_input(pc::Machine& machine) {
  for (;;) {
    const std::size_t got = browser::take_events(events_);
    input_.apply(std::span<const int32_t>(events_.data(), got), machine);
    if (got < events_.size()) break;
  }
  // The page cannot move the player's mouse: where the game puts its pointer, it
  // stays until the mouse moves.
  machine.mouse().take_warp();
  const bool was_paused = paused_;
  const int was_speed = clock_.speed();
  if (input_.take_pause_presses() % 2 != 0) paused_ = !paused_;
  const int speed = input_.requests().fast_forward ? fast_forward_ : 1;
  if (paused_ != was_paused || speed != was_speed) {
    const uint64_t real = real_us();
    clock_.set_paused(paused_, real);
    clock_.set_speed(speed, real);
    controls_changed();
  }
}

void WebHost::controls_changed() {
  input_.set_paused(paused_);
  browser::show_mark(mark_text(paused_, clock_.speed()));
}

// Nothing moves while paused: the clock stands and no retrace ends; the page still
// answers its questions and hears the key that goes on.
void WebHost::wait_while_paused(pc::Machine& machine) {
  while (paused_) {
    browser::wait_for_frame(browser::now_ms() + kPausedPollMs, true);
    last_real_us_ = real_us();  // the pause is no gap in the game's time
    take_input(machine);
    answer_page(machine);
  }
}

bool WebHost::present(const pc::Machine& machine) {
  if (!shown_.update(machine.display())) return false;
  last_present_us_ = real_us();
  const auto& changes = picture_.update(displayed_picture(machine.display()), machine.display().palette());
  if (!changes.empty()) browser::show_picture(picture_.rgba(), changes);
  return true;
}

// What the page asked since the last retrace, and what it must know before the tab closes.
void WebHost::answer_page(const pc::Machine& machine) {
  // A replay plays on drives of its own: closing it loses nothing.
  if (const bool unsaved = !replay_ && session_.has_unsaved_changes(); unsaved != unsaved_changes_) {
    unsaved_changes_ = unsaved;
    browser::set_unsaved_changes(unsaved);
  }
  while (const auto question = browser::take_screen_question()) {
    const Picture picture = displayed_picture(machine.display());
    const TextFont font = published_font(session_, machine.adapter());
    if (question->kind == browser::ScreenQuestion::Kind::Picture) {
      browser::answer_picture(whole_rgba(picture, machine.display().palette()));
    } else if (question->kind == browser::ScreenQuestion::Kind::Find) {
      const auto place = find_text(picture, font, question->text);
      browser::answer_find(place ? place->y * kWidth + place->x : -1);
    } else {
      browser::answer_read(read_text(picture, font, {question->x, question->y}, question->count));
    }
  }
  if (browser::take_recording_request() && recording_) browser::offer_recording(recording_());
}

void WebHost::show_retrace(pc::Machine& machine) {
  if (hint_.update(session_.waiting())) browser::show_hint(hint_.text());
  const bool fast = clock_.speed() != 1;
  if (!fast || real_us() - last_present_us_ >= kFastPresentUs) {
    unchanged_frames_ = present(machine) ? 0 : std::min(unchanged_frames_ + 1, kStillFrames);
  }
  answer_page(machine);
  wait_while_paused(machine);
}

void WebHost::retrace(pc::Machine& machine) {
  if (replay_) {
    replay_retrace(machine);
    return;
  }
  if (catch_up_frames_ > 0) {
    // A frame slept through: it passes at once, on the grid, with nothing new shown or taken.
    --catch_up_frames_;
    elapsed_us_ = next_frame_start(elapsed_us_);
    machine.set_elapsed_us(elapsed_us_);
    last_real_us_ = real_us();
    return;
  }
  advance_clock(machine);
  input_.new_frame(machine.mouse());
  take_input(machine);
  if (!paused_) input_.frame(machine);
  show_retrace(machine);
  // Frames keep to a 60 Hz grid of the game's time.
  const uint64_t next = next_frame_start(elapsed_us_);
  if (clock_.speed() == kFastest) {
    clock_.set_game_time(next, real_us());
    if (real_us() - last_yield_us_ >= kFastYieldUs) {
      browser::wait_for_frame(browser::now_ms(), false);
      last_yield_us_ = real_us();
    }
  } else if (unchanged_frames_ >= kStillFrames && clock_.speed() == 1 && session_.menu_waits()) {
    // A menu waits and shows nothing new: one sleep until input comes, then the frames
    // slept through are caught up, so that the game counts every one.
    browser::wait_for_frame(browser::now_ms() + kLongestSleepMs, true);
    const uint64_t now = clock_.now(real_us());
    if (now >= next) {
      catch_up_frames_ = (now - next) * 60 / 1'000'000;
      elapsed_us_ = next;
      last_real_us_ = real_us();
      machine.set_elapsed_us(elapsed_us_);
      take_input(machine);
      return;
    }
  } else {
    const uint64_t wait_us = clock_.real_wait(next, real_us()).value_or(0);
    browser::wait_for_frame(browser::now_ms() + static_cast<double>(wait_us) / 1000, unchanged_frames_ >= kStillFrames);
  }
  advance_clock(machine);
  take_input(machine);
}

// The machine's clock and input come from the recording alone; the page's own input
// is still taken, for its pause and fast forward.
void WebHost::replay_retrace(pc::Machine& machine) {
  record::follow(replay_->retrace(machine), std::cerr);
  take_input(machine);
  show_retrace(machine);
  pace_replay();
  take_input(machine);
}

// A replay keeps to the recording's own time, at the chosen speed. Every recorded
// retrace is played: while behind that time it runs on without waiting for the
// browser's frames, giving the browser one now and then. As fast as it goes, the
// recording's time is the game's.
void WebHost::pace_replay() {
  const uint64_t target = replay_->clock_us();
  const uint64_t real = real_us();
  if (clock_.speed() == kFastest) {
    clock_.set_game_time(target, real);
  } else {
    clock_.follow_recording(target, real);
  }
  const uint64_t wait_us = clock_.real_wait(target, real).value_or(0);
  if (wait_us > 0) {
    browser::wait_for_frame(browser::now_ms() + static_cast<double>(wait_us) / 1000, unchanged_frames_ >= kStillFrames);
  } else if (real - last_yield_us_ >= kFastYieldUs) {
    browser::wait_for_frame(browser::now_ms(), false);
  } else {
    return;
  }
  last_yield_us_ = real_us();
}

void WebHost::drive_changed(pc::Machine& /*machine*/) {
  // A replay's drives are its own, in memory: nothing of them goes to the browser's storage.
  if (!replay_) browser::save_drives();
}

}  // namespace host::web
