/*
 * Asks the stop callback first, then lets the replay hand over the retrace's input, and turns any
 * step but Go into a HostExit, so that the exception is what ends the session.
 */
#include "host/record/replay_host.h"

#include "host/common/report.h"

namespace host::record {

void follow(const Replay::Step& step, std::ostream& messages) {
  switch (step.kind) {
    case Replay::Step::Go: return;
    case Replay::Step::Ended: throw pc::HostExit{0};
    case Replay::Step::Broken:
      messages << message_start() << "the replay stops: " << step.message << "\n";
      throw pc::HostExit{2};
  }
}

ReplayHost::ReplayHost(Replay& replay, std::ostream& messages, Stop stop)
    : replay_(replay), messages_(messages), stop_(std::move(stop)) {}

void ReplayHost::retrace(pc::Machine& machine) {
  if (stop_) {
    if (const int signal = stop_()) throw pc::HostExit{128 + signal};
  }
  follow(replay_.retrace(machine), messages_);
}

}  // namespace host::record
