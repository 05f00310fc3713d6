#pragma once
// Put in front of a host, notes whether the host ended the session (a HostExit from any
// of its calls: the script done, the window closed, a signal) or the game ended it
// itself. A recording says which; a replay's end is judged by it.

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
  bool ended_by_host() const { return ended_by_host_; }

 private:
  template <typename Call>
  void watch(Call call);

  pc::Host& host_;
  bool ended_by_host_ = false;
};

}  // namespace host::record
