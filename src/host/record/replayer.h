#pragma once
// Plays a recording back in front of any host, as the recorder records in front of
// one: at each retrace it hands the machine what the recording says it was handed
// then, and has the host follow the recording's clock (pc::Host::follow_recording) with
// its own input kept from the game; the host's own keys (pause, fast forward, a close, a
// screenshot) still work. The window plays it at the recording's pace, a host without
// one as fast as the machine goes. It holds the session's end watch.

#include <functional>
#include <ostream>
#include <string>

#include "host/record/end_watch.h"
#include "host/record/replay.h"
#include "pc/host.h"

namespace host::record {

struct ReplayerOptions {
  // Asked at every retrace before its input, ends the replay with status 128 + its
  // value (a signal number) when it gives one that is not 0.
  std::function<int()> stop;
  // At the recording's end (the end its host made, or where a recording cut short
  // stops being whole), the session goes on live in the host instead of ending.
  bool go_live_at_end = false;
};

class Replayer : public pc::Host {
 public:
  using Options = ReplayerOptions;
  // Put in front of `host`, which must outlive it; attach it to the machine.
  Replayer(pc::Host& host, Replay& replay, std::ostream& messages, Options options = {});

  void retrace(pc::Machine& machine) override;
  void video_mode_changed(pc::Machine& machine, uint8_t mode) override { watch_.video_mode_changed(machine, mode); }
  void drive_changed(pc::Machine& machine) override { watch_.drive_changed(machine); }

  // How the session ended: by the host (or the replay's end for it), or by the game.
  const EndWatch& watch() const { return watch_; }
  // The recording has handed over to live play.
  bool live() const { return live_; }
  // After the session ended with `status` at retrace `retraces`: empty when it ended as
  // recorded (or went on live), else what differs.
  std::string check_end(int status, uint64_t retraces) const;

 private:
  [[noreturn]] void end(int status);
  void go_live();

  EndWatch watch_;
  Replay& replay_;
  std::ostream& messages_;
  Options options_;
  bool live_ = false;
};

}  // namespace host::record
