#include "host/record/replayer.h"

#include <utility>

#include "host/common/report.h"

namespace host::record {

Replayer::Replayer(pc::Host& host, Replay& replay, std::ostream& messages, Options options)
    : watch_(host), replay_(replay), messages_(messages), options_(std::move(options)) {
  // The host knows from the start that it plays a recording (its title says so).
  watch_.follow_recording(replay_.clock_us());
}

void Replayer::end(int status) {
  watch_.host_ended();
  throw pc::HostExit{status};
}

void Replayer::go_live() {
  live_ = true;
  watch_.follow_recording(std::nullopt);
}

void Replayer::retrace(pc::Machine& machine) {
  if (!live_) {
    if (options_.stop) {
      if (const int signal = options_.stop()) end(128 + signal);
    }
    const uint64_t now = machine.retraces();
    const Replay::Step step = replay_.retrace(machine);
    const auto& coverage = replay_.coverage();
    switch (step.kind) {
      case Replay::Step::Go: watch_.follow_recording(replay_.clock_us()); break;
      case Replay::Step::Ended:
        if (!options_.go_live_at_end) end(0);
        go_live();  // this retrace's input was the recording's last
        break;
      case Replay::Step::Broken:
        // A recording cut short ends where it stops being whole; anything else is a fault.
        if (options_.go_live_at_end && !coverage.end && (!coverage.covered_to || now > *coverage.covered_to)) {
          go_live();
          break;
        }
        messages_ << message_start() << "the replay stops: " << step.message << "\n";
        end(2);
    }
  }
  watch_.retrace(machine);
}

std::string Replayer::check_end(int status, uint64_t retraces) const {
  if (live_) return {};
  return replay_.check_end(status, retraces, watch_.ended_by_host());
}

}  // namespace host::record
