#include "host/web/web_host.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "host/common/key_table.h"
#include "host/common/picture.h"
#include "host/common/screen_text.h"
#include "host/web/browser.h"
#include "host/web_input/key_codes.h"
#include "pc/machine.h"

namespace host::web {

namespace {

constexpr std::size_t kEventCapacity = 6 * 256;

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

WebHost::WebHost(session::Session& session, int fast_forward)
    : session_(session), pacer_(*this, fast_forward), events_(kEventCapacity) {
  for (const auto& [code, usage] : web_input::known_codes()) {
    if (pc_key(usage)) browser::add_key(code, usage);
  }
  session_.set_end_listener(browser::game_ended);
}

uint64_t WebHost::now_us() { return static_cast<uint64_t>(browser::now_ms() * 1000); }

bool WebHost::sleep(const Sleep& s) {
  // A picture that stands needs no display frame: a timer, which the page's input ends.
  const double deadline_ms = static_cast<double>(s.until_us) / 1000;
  browser::wait_for_frame(deadline_ms, s.picture_still);
  const bool reached = !s.picture_still || browser::now_ms() >= deadline_ms - 1;
  if (s.hand_over && machine_) {
    take_input();
    answer_page(*machine_);
  }
  return reached;
}

void WebHost::take_input() {
  pc::Machine& machine = *machine_;
  for (;;) {
    const std::size_t got = browser::take_events(events_);
    if (got > 0) pacer_.input_came();
    input_.apply(std::span<const int32_t>(events_.data(), got), machine);
    if (got < events_.size()) break;
  }
  // The page cannot move the player's mouse: where the game puts its pointer, it
  // stays until the mouse moves.
  machine.mouse().take_warp();
  bool changed = pacer_.take({input_.take_pause_presses(), input_.requests().fast_forward});
  changed = pacer_.set_paused(PauseReason::Hidden, input_.hidden()) || changed;
  if (changed) controls_changed();
}

void WebHost::controls_changed() {
  input_.set_paused(pacer_.paused());
  input_.set_game_input(!pacer_.following_recording());
  browser::show_mark(mark_text(pacer_.paused_by(PauseReason::Player), pacer_.paused() ? 1 : pacer_.speed()));
}

void WebHost::follow_recording(std::optional<uint64_t> recorded_us) {
  const bool was = pacer_.following_recording();
  pacer_.follow_recording(recorded_us);
  if (pacer_.following_recording() != was) controls_changed();
}

bool WebHost::present(const pc::Machine& machine) {
  if (!shown_.update(machine.display())) return false;
  const auto& changes = picture_.update(displayed_picture(machine.display()), machine.display().palette());
  if (!changes.empty()) browser::show_picture(picture_.rgba(), changes);
  return true;
}

// What the page asked since the last retrace, and what it must know before the tab closes.
void WebHost::answer_page(const pc::Machine& machine) {
  // A replay plays on drives of its own: closing it loses nothing.
  if (const bool unsaved = !pacer_.following_recording() && session_.has_unsaved_changes();
      unsaved != unsaved_changes_) {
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

void WebHost::retrace(pc::Machine& machine) {
  machine_ = &machine;
  // A frame slept through passes at once, with nothing new shown or taken.
  if (pacer_.pass_slept_frame(machine)) return;
  const FramePacer::Start frame = pacer_.begin_frame(machine);
  input_.new_frame(machine.mouse());
  if (frame.look) take_input();
  if (pacer_.game_input()) input_.frame(machine);
  if (hint_.update(session_.waiting())) browser::show_hint(hint_.text());
  if (frame.show || pacer_.paused()) pacer_.picture(present(machine));
  answer_page(machine);
  pacer_.end_frame(machine, session_.menu_waits(), true);
}

void WebHost::drive_changed(pc::Machine& /*machine*/) {
  // A replay's drives are its own, in memory: nothing of them goes to the browser's storage.
  if (!pacer_.following_recording()) browser::save_drives();
}

}  // namespace host::web
