// The session between the program and its host: what the host hears while the game
// runs, and after.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/headless/script.h"
#include "pc/machine.h"
#include "program/program.h"
#include "session/session.h"

namespace {

TEST(Session, TheHostReadsTheGamesFontWhileItRunsAndHearsItsEnd) {
  // The title is read in the published font; a new game's club choice counts as nothing to
  // lose until a club is chosen; then the script ends the run.
  std::string error;
  auto script = host::headless::parse_script("until \"CHOOSE TEAM\" 1000\nline 4\nwait 10\n", "s", error);
  ASSERT_TRUE(script) << error;
  std::ostringstream messages;
  session::Session session;
  std::vector<int> ends;
  session.set_end_listener([&](int status) { ends.push_back(status); });
  host::headless::HeadlessHost host(std::move(*script), messages, session);
  const std::filesystem::path drives = std::filesystem::temp_directory_path() / ("gaffer-session-" + std::to_string(::getpid()));
  pc::MachineConfig config;
  config.data_folder = GAFFER_TEST_DATA_DIR;
  config.drives = {drives / "A", drives / "B"};
  pc::Machine machine(config);
  machine.attach(host);
  EXPECT_EQ(program::run_to_exit(machine, session), 0) << messages.str();
  EXPECT_EQ(messages.str(), "");
  EXPECT_EQ(ends, std::vector<int>{0});
  EXPECT_EQ(session.end_status(), 0);
  // Nothing of the finished game is left for the host to read.
  EXPECT_FALSE(session.has_unsaved_changes());
  EXPECT_TRUE(session.font_glyphs().empty());
  std::filesystem::remove_all(drives);
}

}  // namespace
