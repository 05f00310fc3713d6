#include "host/web/web_host.h"

#include <algorithm>
#include <iostream>

#include "host/common/key_table.h"
#include "host/common/picture.h"
#include "host/common/report.h"
#include "host/common/screen_text.h"
#include "host/web/browser.h"
#include "host/web_input/key_codes.h"
#include "pc/machine.h"

namespace host::web {

namespace {

constexpr double kFrameMs = 1000.0 / 60;  // the 200-line modes refresh at 60 Hz
// A longer gap between frames is the page hidden (the browser sends no frames) or the
// machine asleep. The game's clock counts it as one frame: a match must not jump ahead
// by the minutes the player spent in another tab.
constexpr double kLongestGapMs = 250;
constexpr std::size_t kEventCapacity = 6 * 256;
// After this many retraces showing nothing new (an idle menu), frames are timed without
// the browser's animation frames.
constexpr int kStillFrames = 30;

}  // namespace

WebHost::WebHost(session::Session& session)
    : session_(session), events_(kEventCapacity), last_real_ms_(browser::now_ms()), next_frame_ms_(last_real_ms_) {
  for (const auto& [code, usage] : known_codes()) {
    if (pc_key(usage)) browser::add_key(code, usage);
  }
  session_.set_end_listener(browser::game_ended);
}

void WebHost::advance_clock(pc::Machine& machine) {
  const double now = browser::now_ms();
  double gap = now - last_real_ms_;
  if (gap > kLongestGapMs) gap = kFrameMs;
  last_real_ms_ = now;
  elapsed_us_ += static_cast<uint64_t>(std::max(gap, 0.0) * 1000);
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
}

bool WebHost::present(const pc::Machine& machine) {
  if (!shown_.update(machine.display())) return false;
  const Picture picture = displayed_picture(machine.display());
  const auto palette = machine.display().palette();
  rgba_.resize(picture.size() * 4);
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const uint32_t c = picture[i] < palette.size() ? palette[picture[i]] : 0;
    rgba_[i * 4] = static_cast<uint8_t>(c >> 16);
    rgba_[i * 4 + 1] = static_cast<uint8_t>(c >> 8);
    rgba_[i * 4 + 2] = static_cast<uint8_t>(c);
    rgba_[i * 4 + 3] = 0xFF;
  }
  browser::show_picture(rgba_);
  return true;
}

// What the page asked since the last retrace, and what it must know before the tab closes.
void WebHost::answer_page(const pc::Machine& machine) {
  if (const bool unsaved = session_.has_unsaved_changes(); unsaved != unsaved_changes_) {
    unsaved_changes_ = unsaved;
    browser::set_unsaved_changes(unsaved);
  }
  while (const auto question = browser::take_screen_question()) {
    const Picture picture = displayed_picture(machine.display());
    const TextFont font = published_font(session_, machine.adapter());
    if (question->kind == browser::ScreenQuestion::Kind::Find) {
      const auto place = find_text(picture, font, question->text);
      browser::answer_find(place ? place->y * kWidth + place->x : -1);
    } else {
      browser::answer_read(read_text(picture, font, {question->x, question->y}, question->count));
    }
  }
}

void WebHost::retrace(pc::Machine& machine) {
  advance_clock(machine);
  input_.new_frame(machine.mouse());
  take_input(machine);
  unchanged_frames_ = present(machine) ? 0 : std::min(unchanged_frames_ + 1, kStillFrames);
  answer_page(machine);
  // Frames keep to a 60 Hz grid; after a long gap the grid starts again from now.
  const double now = browser::now_ms();
  if (next_frame_ms_ < now - kLongestGapMs) next_frame_ms_ = now;
  next_frame_ms_ += kFrameMs;
  browser::wait_for_frame(next_frame_ms_, unchanged_frames_ >= kStillFrames);
  advance_clock(machine);
  take_input(machine);
}

void WebHost::drive_changed(pc::Machine& /*machine*/) { browser::save_drives(); }

void WebHost::data_file_problem(std::string_view message) {
  report_data_file_problem(std::cerr, message);
  browser::report(message);
}

}  // namespace host::web
