/*
 * Each retrace moves virtual time on by one frame, then plays script steps until one takes up the
 * frame or the script runs out. run_steps sends a step to the run overload for its kind, and the
 * Outcome it returns says whether to go on, end the frame or jump. Clicks, taps, typing and
 * clickons go through run_parts, which feeds their smaller parts to the same overloads. next_,
 * part_ and frames_left_ keep the place between retraces, so a step that spans frames resumes
 * where it stopped. The run ends by a thrown pc::HostExit carrying the exit status.
 */
#include "host/headless/headless_host.h"

#include <cstdio>

#include "host/png/png_writer.h"
#include "pc/machine.h"

namespace host::headless {

namespace {
constexpr int kPointerSize = 16;
}  // namespace

HeadlessHost::HeadlessHost(Script script, std::ostream& messages, const session::Session& session, Stop stop)
    : script_(std::move(script)), messages_(messages), session_(session), stop_(std::move(stop)) {}

void HeadlessHost::retrace(pc::Machine& machine) {
  stop_if_asked();
  ++frame_;
  // Worked out from the total frame count, not added up, so rounding never builds up: at 60 frames
  // a second, frames 1, 2 and 3 give 16666, 33333 and 50000.
  machine.set_elapsed_us(frame_ * 1'000'000 / kFramesPerSecond);
  if (!run_steps(machine)) throw pc::HostExit{0};
}

namespace {

// The pointer is drawn at the mouse's place; text under it still counts as shown.
std::optional<Covered> pointer_square(pc::Machine& machine) {
  if (!machine.mouse().installed()) return std::nullopt;
  const pc::MouseState mouse = machine.mouse().read();
  return Covered{mouse.x, mouse.y, kPointerSize};
}

}  // namespace

std::optional<TextPlace> HeadlessHost::find(pc::Machine& machine, Text text) const {
  return find_text(displayed_picture(machine.display()), published_font(session_, machine.adapter()), script_.text(text),
                   pointer_square(machine));
}

void HeadlessHost::stop_if_asked() const {
  if (!stop_) return;
  // Signal 2, for example, ends the run with status 130.
  if (const int signal = stop_()) throw pc::HostExit{128 + signal};
}

// Always throws, so callers need no return after it; the Locate part relies on this before it
// reads the place it found.
void HeadlessHost::fail(const Step& step, std::string_view why) {
  messages_ << script_.name << ":" << script_.line_of(step) << ": " << why << "\n";
  throw pc::HostExit{1};
}

// What a step did: go on with the next, let the frame end here, or jump.
struct HeadlessHost::Outcome {
  enum Kind { Next, EndFrame, Jump } kind = Next;
  std::size_t to = 0;
};

// Steps that count frames keep `frames_left_` until they are done.
HeadlessHost::Outcome HeadlessHost::run(pc::Machine&, const Step&, const step::Frames& f) {
  // A count of 3 ends three frames; the fourth call finds 0 and lets the next step run within that
  // same retrace.
  if (frames_left_ < 0) frames_left_ = f.count;
  if (frames_left_ == 0) return {};
  --frames_left_;
  return {Outcome::EndFrame};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step& s, const step::Until& u) {
  if (frames_left_ < 0) frames_left_ = u.frames;
  // Looked for before the count is tested, so a limit of 2 frames gives three looks, and a limit
  // of 0 still gives one.
  if (shows(m, u.text)) return {};
  if (frames_left_ == 0) fail(s, quoted(u.text) + " not shown in time");
  --frames_left_;
  return {Outcome::EndFrame};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step&, const step::Move& v) {
  m.mouse().host_move(v.x, v.y);
  return {};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step&, const part::Button& b) {
  m.mouse().host_button(b.index, b.down);
  return {};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step&, const step::Key& k) {
  if (k.down) m.keyboard().press(k.code, k.extended);
  else m.keyboard().release(k.code, k.extended);
  return {};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step& s, const step::Screenshot& shot) {
  if (const auto error = png::write_png(std::string(script_.text(shot.file)), displayed_picture(m.display()), m.display().palette()); !error.empty()) fail(s, error);
  return {};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step& s, const step::Expect& e) {
  if (!shows(m, e.text)) fail(s, "expected " + quoted(e.text) + " on the screen");
  return {};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step& s, const step::Absent& a) {
  if (shows(m, a.text)) fail(s, "did not expect " + quoted(a.text) + " on the screen");
  return {};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step& s, const step::ExpectAt& e) {
  if (!text_at(displayed_picture(m.display()), published_font(session_, m.adapter()), script_.text(e.text), {e.x, e.y},
               pointer_square(m))) {
    // Searched for anywhere on the screen only now, to make the message more useful.
    const auto place = find(m, e.text);
    fail(s, "expected " + quoted(e.text) + " at " + std::to_string(e.x) + " " + std::to_string(e.y) +
                (place ? ", it is at " + std::to_string(place->x) + " " + std::to_string(place->y) : ", it is not shown"));
  }
  return {};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step& s, const step::Pixel& p) {
  // The picture is held row by row as palette indices, so colours are compared after the palette
  // lookup: two indices of the same colour both pass.
  const uint8_t index = displayed_picture(m.display())[static_cast<std::size_t>(p.y * pc::DisplayAdapter::kWidth + p.x)];
  const uint32_t shown = m.display().palette()[index];
  if (shown != p.colour) {
    char text[80];
    std::snprintf(text, sizeof text, "pixel %d %d is %06X, expected %06X", p.x, p.y, shown, p.colour);
    fail(s, text);
  }
  return {};
}

// Leaves the spot in located_ for a later MoveToLocated. It adds 4 pixels across per character: a
// text of 5 characters found at 100, 50 gives 120, 54.
HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step& s, const part::Locate& l) {
  const auto place = find(m, l.text);
  if (!place) fail(s, "nothing to click: " + quoted(l.text) + " is not on the screen");
  // The middle of the text as shown.
  located_ = {place->x + 4 * static_cast<int>(l.text.size), place->y + 4};
  return {};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step&, const part::MoveToLocated&) {
  m.mouse().host_move(located_.x, located_.y);
  return {};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine&, const Step&, const step::Repeat& r) {
  // Keyed by the step's index, so nested repeats count apart; the count is entered only on first
  // arrival. With a count of 2, two visits run the body and the third jumps past the end.
  const auto [it, first] = repeats_left_.try_emplace(next_, r.count);
  if (it->second == 0) {
    // Forgotten once done, so that an outer repeat coming round again starts this one with its
    // full count.
    repeats_left_.erase(it);
    return {Outcome::Jump, r.end + 1};  // past its end
  }
  --it->second;
  return {};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step&, const step::When& w) {
  // Skips the block when the text is missing, or, for a negated when, when it is shown.
  if (shows(m, w.text) == w.negated) return {Outcome::Jump, w.end + 1};
  return {};
}

HeadlessHost::Outcome HeadlessHost::run(pc::Machine&, const Step&, const step::End& e) {
  // Back to a repeat, which counts; a when's end just goes on.
  if (std::holds_alternative<step::Repeat>(script_.steps[e.block].action)) return {Outcome::Jump, e.block};
  return {};
}

// Steps that take several frames play part by part.
HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step& s, const step::Click&) { return run_parts(m, s); }
HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step& s, const step::Tap&) { return run_parts(m, s); }
HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step& s, const step::Type&) { return run_parts(m, s); }
HeadlessHost::Outcome HeadlessHost::run(pc::Machine& m, const Step& s, const step::ClickOn&) { return run_parts(m, s); }

HeadlessHost::Outcome HeadlessHost::run_parts(pc::Machine& m, const Step& s) {
  // Starts from part_, not 0, so parts finished in earlier frames are not played again.
  for (auto part = part_of(script_, s, part_); part; part = part_of(script_, s, ++part_)) {
    const Outcome outcome = std::visit([&](const auto& action) { return run(m, s, action); }, *part);
    if (outcome.kind == Outcome::EndFrame) return outcome;  // the same part goes on next frame
    // Without this the next part that counts frames would find the 0 left by the last one and pass
    // at once.
    frames_left_ = -1;
  }
  return {};
}

bool HeadlessHost::run_steps(pc::Machine& machine) {
  while (next_ < script_.steps.size()) {
    stop_if_asked();  // also where the steps loop and let no frame pass
    const Step& s = script_.steps[next_];
    const Outcome outcome = std::visit([&](const auto& action) { return run(machine, s, action); }, s.action);
    // Leaves next_, part_ and frames_left_ as they are, so the next retrace calls the same step
    // again.
    if (outcome.kind == Outcome::EndFrame) return true;
    frames_left_ = -1;
    part_ = 0;
    next_ = outcome.kind == Outcome::Jump ? outcome.to : next_ + 1;
  }
  return false;
}

}  // namespace host::headless
