#pragma once
// The host of a recording played without a window: it shows nothing, takes no input and
// keeps no time of its own (the machine has the recording's), so the replay in front of
// it runs as fast as the machine goes.

#include <ostream>
#include <string_view>

#include "pc/host.h"

namespace host::headless {

class QuietHost : public pc::Host {
 public:
  explicit QuietHost(std::ostream& messages) : messages_(messages) {}
  void retrace(pc::Machine& /*machine*/) override {}
  // Data files that could not be loaded in full: one line each, as the window says them.
  void data_file_problem(std::string_view message) override;

 private:
  std::ostream& messages_;
};

}  // namespace host::headless
