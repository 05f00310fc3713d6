#pragma once
// Plays a recording back without a window, in the recording's own time: as fast as
// the machine can, ending where the recording ends.

#include <functional>
#include <ostream>

#include "host/record/replay.h"
#include "pc/host.h"

namespace host::record {

class ReplayHost : public pc::Host {
 public:
  // `stop`, asked at every retrace, ends the replay early with status 128 + its value
  // (a signal number) when it gives one that is not 0.
  using Stop = std::function<int()>;
  ReplayHost(Replay& replay, std::ostream& messages, Stop stop = {});
  void retrace(pc::Machine& machine) override;

 private:
  Replay& replay_;
  std::ostream& messages_;
  Stop stop_;
};

// What a host does with a replay's step: nothing for Go; for Ended the session ends
// (status 0); for Broken the reason goes to `messages` and it ends with status 2.
void follow(const Replay::Step& step, std::ostream& messages);

}  // namespace host::record
