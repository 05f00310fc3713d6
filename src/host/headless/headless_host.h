#pragma once
// Runs the game from a script in virtual time: one 1/60 s frame per retrace.

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "host/common/game_clock.h"
#include "host/common/screen_text.h"
#include "host/headless/script.h"
#include "pc/host.h"

namespace host::headless {

class HeadlessHost : public pc::Host {
 public:
  static constexpr int kFramesPerSecond = static_cast<int>(kFrameRate);

  // `stop`, asked at every retrace and before every step, ends the run early with
  // status 128 + its value (a signal number) when it gives one that is not 0.
  using Stop = std::function<int()>;
  HeadlessHost(Script script, std::ostream& messages, const session::Session& session, Stop stop = {});
  void retrace(pc::Machine& machine) override;

  // Frames run so far.
  uint64_t frames() const { return frame_; }

 private:
  // Runs steps until one takes up the frame; false when the script has ended.
  bool run_steps(pc::Machine& machine);
  struct Outcome;
  Outcome run(pc::Machine& m, const Step& s, const step::Frames& f);
  Outcome run(pc::Machine& m, const Step& s, const step::Until& u);
  Outcome run(pc::Machine& m, const Step& s, const step::Move& v);
  Outcome run(pc::Machine& m, const Step& s, const step::Click&);
  Outcome run(pc::Machine& m, const Step& s, const step::Key& k);
  Outcome run(pc::Machine& m, const Step& s, const step::Tap&);
  Outcome run(pc::Machine& m, const Step& s, const step::Type&);
  Outcome run(pc::Machine& m, const Step& s, const step::ClickOn&);
  Outcome run(pc::Machine& m, const Step& s, const step::Screenshot& shot);
  Outcome run(pc::Machine& m, const Step& s, const step::Expect& e);
  Outcome run(pc::Machine& m, const Step& s, const step::Absent& a);
  Outcome run(pc::Machine& m, const Step& s, const step::ExpectAt& e);
  Outcome run(pc::Machine& m, const Step& s, const step::Pixel& p);
  Outcome run(pc::Machine& m, const Step& s, const step::Repeat& r);
  Outcome run(pc::Machine& m, const Step& s, const step::When& w);
  Outcome run(pc::Machine& m, const Step& s, const step::End& e);
  // The parts of a step that takes several frames, from `part_` on.
  Outcome run_parts(pc::Machine& m, const Step& s);
  Outcome run(pc::Machine& m, const Step& s, const part::Button& b);
  Outcome run(pc::Machine& m, const Step& s, const part::Locate& l);
  Outcome run(pc::Machine& m, const Step& s, const part::MoveToLocated& v);
  std::optional<TextPlace> find(pc::Machine& machine, Text text) const;
  bool shows(pc::Machine& machine, Text text) const { return find(machine, text).has_value(); }
  // Built by appending: GCC 12 at -O3 warns (-Wrestrict, falsely) on "\"" + std::string.
  std::string quoted(Text text) const { return std::string(1, '"').append(script_.text(text)).append(1, '"'); }
  [[noreturn]] void fail(const Step& step, std::string_view why);
  void stop_if_asked() const;

  Script script_;
  std::ostream& messages_;
  const session::Session& session_;  // the font the game published
  Stop stop_;
  std::size_t next_ = 0;
  std::size_t part_ = 0;  // of the current step
  int frames_left_ = -1;  // of the current Frames or Until step or part; -1 = not started
  std::map<std::size_t, int> repeats_left_;  // by the index of each running repeat
  TextPlace located_{0, 0};                   // the middle of the text the last clickon found
  uint64_t frame_ = 0;
};

}  // namespace host::headless
