// The session between the program and its host: what the host hears while the game
// runs, and after.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/headless/script.h"
#include "pc/machine.h"
#include "program/program.h"
#include "session/session.h"
#include "support/temp_folder.h"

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

// Hands every retrace to the host behind it, and keeps what the session said the game
// waits for at each.
class WaitSpy : public pc::Host {
 public:
  WaitSpy(pc::Host& host, const session::Session& session) : host_(host), session_(session) {}
  void retrace(pc::Machine& machine) override {
    waits.push_back(session_.waiting());
    host_.retrace(machine);
  }
  void video_mode_changed(pc::Machine& machine, uint8_t mode) override { host_.video_mode_changed(machine, mode); }
  std::vector<session::Wait> waits;

 private:
  pc::Host& host_;
  const session::Session& session_;
};

TEST(Session, TheHostHearsWhatAWatchedGameWaitsForAndNothingOutsideIt) {
  // A new career to its first league game, watched, and five seconds of it.
  std::string error;
  auto script = host::headless::parse_script(
      "until \"CHOOSE TEAM\" 2000\nclickon LIVERPOOL\nwait 10\nbutton 5\nuntil \"MANAGERS RECORD\" 100\n"
      "button 5\nuntil \"PLAY YOUR GAME:-\" 100\nclickon SHORT\nmove 300 190\nwait 300\n",
      "s", error);
  ASSERT_TRUE(script) << error;
  std::ostringstream messages;
  session::Session session;
  host::headless::HeadlessHost host(std::move(*script), messages, session);
  WaitSpy spy(host, session);
  const test::TempFolder drives("gaffer-session-wait");
  pc::MachineConfig config;
  config.data_folder = GAFFER_TEST_DATA_DIR;
  config.drives = {drives.path() / "A", drives.path() / "B"};
  pc::Machine machine(config);
  machine.attach(spy);
  EXPECT_EQ(program::run_to_exit(machine, session), 0) << messages.str();
  // Nothing through the menus and the walk on; the first wait is the kick-off, and
  // others follow as play stops and goes on.
  const auto first =
      std::find_if(spy.waits.begin(), spy.waits.end(), [](session::Wait w) { return w != session::Wait::Nothing; });
  ASSERT_NE(first, spy.waits.end());
  EXPECT_EQ(*first, session::Wait::KickOff);
  EXPECT_GT(first - spy.waits.begin(), 200);
  EXPECT_NE(std::find(first, spy.waits.end(), session::Wait::LooseBall), spy.waits.end());
  EXPECT_NE(std::find(first, spy.waits.end(), session::Wait::Nothing), spy.waits.end());
  // The game is gone: the session answers nothing.
  EXPECT_EQ(session.waiting(), session::Wait::Nothing);
}

}  // namespace
