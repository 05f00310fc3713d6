#include "host/headless/headless_host.h"

#include "host/common/png_writer.h"
#include "pc/machine.h"

namespace host::headless {

namespace {
constexpr int kPointerSize = 16;
}  // namespace

HeadlessHost::HeadlessHost(Script script, std::ostream& messages) : script_(std::move(script)), messages_(messages) {}

void HeadlessHost::retrace(pc::Machine& machine) {
  ++frame_;
  machine.set_elapsed_us(frame_ * 1'000'000 / kFramesPerSecond);
  if (!run_steps(machine)) throw pc::HostExit{0};
}

std::optional<TextPlace> HeadlessHost::find(pc::Machine& machine, std::string_view text) const {
  TextFont font{machine.font_glyphs(), machine.font_characters()};
  // The pointer is drawn at the mouse's place; text under it still counts as shown.
  std::optional<Covered> pointer;
  if (machine.mouse().installed()) {
    const pc::MouseState mouse = machine.mouse().read();
    pointer = Covered{mouse.x, mouse.y, kPointerSize};
  }
  return find_text(displayed_picture(machine.ega()), font, text, pointer);
}

void HeadlessHost::fail(const Step& step, std::string_view why) {
  messages_ << script_.name << ":" << step.line << ": " << why << "\n";
  throw pc::HostExit{1};
}

bool HeadlessHost::run_steps(pc::Machine& machine) {
  while (next_ < script_.steps.size()) {
    const Step& step = script_.steps[next_];
    switch (step.kind) {
      case Step::Kind::Frames:
        if (frames_left_ < 0) frames_left_ = step.a;
        if (frames_left_ > 0) {
          --frames_left_;
          return true;
        }
        break;
      case Step::Kind::Until:
        if (frames_left_ < 0) frames_left_ = step.a;
        if (!shows(machine, step.text)) {
          if (frames_left_ == 0) fail(step, "\"" + step.text + "\" not shown in time");
          --frames_left_;
          return true;
        }
        break;
      case Step::Kind::Move:
        machine.mouse().host_move(step.a, step.b);
        break;
      case Step::Kind::Locate: {
        const auto place = find(machine, step.text);
        if (!place) fail(step, "nothing to click: \"" + step.text + "\" is not on the screen");
        // The middle of the text as shown.
        located_ = {place->x + 4 * static_cast<int>(step.text.size()), place->y + 4};
        break;
      }
      case Step::Kind::MoveToLocated:
        machine.mouse().host_move(located_.x, located_.y);
        break;
      case Step::Kind::Button:
        machine.mouse().host_button(step.a, step.b != 0);
        break;
      case Step::Kind::Key:
        if (step.b) machine.keyboard().press(static_cast<uint8_t>(step.a), step.extended);
        else machine.keyboard().release(static_cast<uint8_t>(step.a), step.extended);
        break;
      case Step::Kind::Screenshot:
        if (const auto error = write_png(step.text, displayed_picture(machine.ega())); !error.empty()) {
          fail(step, error);
        }
        break;
      case Step::Kind::Expect:
        if (!shows(machine, step.text)) fail(step, "expected \"" + step.text + "\" on the screen");
        break;
      case Step::Kind::Repeat: {
        const auto [it, first] = repeats_left_.try_emplace(next_, step.a);
        if (it->second == 0) {
          repeats_left_.erase(it);
          next_ = static_cast<std::size_t>(step.b) + 1;  // past its end
          continue;
        }
        --it->second;
        break;
      }
      case Step::Kind::When:
        if (shows(machine, step.text) == (step.a != 0)) {
          next_ = static_cast<std::size_t>(step.b) + 1;
          continue;
        }
        break;
      case Step::Kind::End:
        if (script_.steps[static_cast<std::size_t>(step.b)].kind == Step::Kind::Repeat) {
          next_ = static_cast<std::size_t>(step.b);  // back to the repeat, which counts
          continue;
        }
        break;
      case Step::Kind::Absent:
        if (shows(machine, step.text)) fail(step, "did not expect \"" + step.text + "\" on the screen");
        break;
    }
    frames_left_ = -1;
    ++next_;
  }
  return false;
}

}  // namespace host::headless
