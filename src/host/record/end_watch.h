#pragma once
// Put in front of a host, notes whether the host ended the session (a HostExit from any
// of its calls: the script done, the window closed, a signal) or the game ended it
// itself. A recording says which; a replay's end is judged by it. One watches a session:
// the replayer holds it when there is one, the session's runner otherwise.

#include <cstdint>
#include <string_view>

#include "pc/host.h"

namespace host::record {

class EndWatch : public pc::Host {
 public:
  explicit EndWatch(pc::Host& host) : host_(host) {}
  void retrace(pc::Machine& machine) override;
  void video_mode_changed(pc::Machine& machine, uint8_t mode) override;
  void drive_changed(pc::Machine& machine) override;
  void follow_recording(std::optional<uint64_t> recorded_us) override { host_.follow_recording(recorded_us); }
  bool ended_by_host() const { return ended_by_host_; }
  // Something in front of the host ended the session for it (a replay at its end).
  void host_ended() { ended_by_host_ = true; }

 private:
  template <typename Call>
  void watch(Call call);

  pc::Host& host_;
  bool ended_by_host_ = false;
};

}  // namespace host::record
