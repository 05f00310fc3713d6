#pragma once
// The host of a recording played without a window: it shows nothing, takes no input and
// keeps no time of its own (the machine has the recording's), so the replay in front of
// it runs as fast as the machine goes.

#include "pc/host.h"

namespace host::headless {

class QuietHost : public pc::Host {
 public:
  void retrace(pc::Machine& /*machine*/) override {}
};

}  // namespace host::headless
