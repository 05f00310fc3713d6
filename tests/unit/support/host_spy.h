#pragma once
// A host put in front of a rig's own: it lets a test look at the machine at every
// retrace, then hands each on to the rig's host, so the script runs as before.

#include <functional>

#include "pc/host.h"
#include "pc/machine.h"
#include "support/test_rig.h"

namespace test {

class HostSpy : public pc::Host {
 public:
  explicit HostSpy(TestRig& rig) : rig_(rig) { rig_.machine().attach(*this); }
  ~HostSpy() override { rig_.machine().attach(rig_.host()); }
  HostSpy(const HostSpy&) = delete;
  HostSpy& operator=(const HostSpy&) = delete;

  void retrace(pc::Machine& machine) override {
    if (on_retrace) on_retrace();
    rig_.host().retrace(machine);
  }
  void video_mode_changed(pc::Machine& machine, uint8_t mode) override { rig_.host().video_mode_changed(machine, mode); }

  std::function<void()> on_retrace;

 private:
  TestRig& rig_;
};

}  // namespace test
