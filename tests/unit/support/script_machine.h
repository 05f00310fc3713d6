#pragma once
// A machine with no game on it, driven by a script of the headless runner: the test
// sets the machine up (a video mode, a font, bytes straight into display memory), then
// runs the script to its end and looks at what it did.

#include <cstdint>
#include <sstream>
#include <string>

#include "host/headless/headless_host.h"
#include "pc/machine.h"
#include "session/session.h"

namespace test {

class ScriptMachine {
 public:
  // A script that does not parse fails the test and runs as an empty one. `name` is
  // the script's path in messages, and its folder the one its includes are read from;
  // `stop` is the runner's, as a signal asks it.
  explicit ScriptMachine(const std::string& script, pc::Adapter adapter = pc::Adapter::Ega,
                         const std::string& name = "s", host::headless::HeadlessHost::Stop stop = {});

  pc::Machine& machine() { return machine_; }
  // What the host is told of a game: a test publishes its font here.
  session::Session& session() { return session_; }
  // Lets frames pass until the script ends or a check fails: the runner's exit status.
  int run();
  // What the runner said, and the frames it let pass.
  std::string messages() const { return messages_.str(); }
  uint64_t frames() const { return host_.frames(); }

 private:
  std::ostringstream messages_;
  session::Session session_;
  host::headless::HeadlessHost host_;
  pc::Machine machine_;
};

}  // namespace test
