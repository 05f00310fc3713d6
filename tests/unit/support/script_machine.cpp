/*
 * Parses a script, gives it to a headless host and attaches that host to a bare machine. Time then
 * passes one retrace at a time until the host ends the run by throwing.
 */
#include "support/script_machine.h"

#include <gtest/gtest.h>

#include <utility>

#include "host/headless/script.h"
#include "pc/host.h"

namespace test {

namespace {

host::headless::Script parsed(const std::string& text, const std::string& name) {
  std::string error;
  auto script = host::headless::parse_script(text, name, error);
  if (!script) ADD_FAILURE() << error;
  return script ? std::move(*script) : host::headless::Script{};
}

pc::MachineConfig config_for(pc::Adapter adapter) {
  pc::MachineConfig config;
  config.adapter = adapter;
  return config;
}

}  // namespace

// The host takes messages_ and session_, so those members must stay declared before host_.
ScriptMachine::ScriptMachine(const std::string& script, pc::Adapter adapter, const std::string& name,
                             host::headless::HeadlessHost::Stop stop)
    : host_(parsed(script, name), messages_, session_, std::move(stop)), machine_(config_for(adapter)) {
  machine_.attach(host_);
}

// The loop has no exit of its own: HostExit carries the status out, and any other exception goes
// on to the test.
int ScriptMachine::run() {
  try {
    for (;;) machine_.wait_vertical_retrace();
  } catch (const pc::HostExit& exit) {
    return exit.status;
  }
}

}  // namespace test
