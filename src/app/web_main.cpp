// The game as a web page: the page starts it with "--cga" for the CGA build, or with
// nothing for the EGA; "--fast-forward-2" and "--fast-forward-max" (the page's ?fast=2
// and ?fast=max) make fast forward twice real time, or as fast as it goes, not 4 times;
// "--replay FILE" plays the recording FILE back. The session is recorded in memory for
// the page's download. The data files are packed with the page at /data; the drive
// folders are in the browser's storage at /drives, filled before the game starts, but
// a replay's are in memory at /replay, made afresh from the recording.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/drives.h"
#include "host/common/bios_clock.h"
#include "host/common/game_clock.h"
#include "host/common/report.h"
#include "host/record/recorder.h"
#include "host/record/replayer.h"
#include "host/record/session_start.h"
#include "host/web/browser.h"
#include "host/web/web_host.h"
#include "pc/machine.h"
#include "program/program.h"
#include "session/session.h"

namespace {

// The game does not start: the page says why.
int refuse(const std::string& why) {
  host::web::browser::game_ended(2);
  host::web::browser::report(why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  pc::MachineConfig config;
  int fast_forward = 4;
  std::string replay_file;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--cga") config.adapter = pc::Adapter::Cga;
    if (arg == "--fast-forward-2") fast_forward = 2;
    if (arg == "--fast-forward-max") fast_forward = host::kFastest;
    if (arg == "--replay" && i + 1 < argc) replay_file = argv[++i];
  }
  const std::string_view program = pc::describe(config.adapter).program;
  config.data_folder = "/data";

  std::optional<host::record::Replay> replay;
  if (!replay_file.empty()) {
    std::string error;
    replay = host::record::open_replay(replay_file, program, config, error);
    if (!replay) return refuse(error);
    config.drives = {"/replay/A", "/replay/B"};
    if (const std::string failed = host::record::restore_saved_files(replay->saves(), config.drives);
        !failed.empty()) {
      return refuse("cannot replay " + replay_file + ": " + failed);
    }
  } else {
    config.ticks_at_start = host::ticks_since_midnight();
    config.drives = {"/drives/A", "/drives/B"};
    for (const auto& drive : config.drives) {
      std::error_code ec;
      std::filesystem::create_directories(drive, ec);
    }
    // One page at a time plays on the browser's drives (the page makes sure of it).
    app::remove_unfinished_saves(config.drives);
  }

  session::Session session;
  // A data file the game could not load in full: on the console and on the page's report line.
  session.set_data_file_listener([](std::string_view message) {
    host::report_data_file_problem(std::cerr, message);
    host::web::browser::report(message);
  });
  host::web::WebHost host(session, fast_forward);
  pc::Machine machine(config);
  // A recording plays in front of the page, as in front of the window.
  std::optional<host::record::Replayer> replayer;
  if (replay) replayer.emplace(host, *replay, std::cerr);
  pc::Host& front = replayer ? static_cast<pc::Host&>(*replayer) : host;
  machine.attach(front);
  // Every session is recorded, in memory: the page's download hands it over, for a
  // report or to play again with --replay. A replay's recording starts from the same
  // saved games as the one it plays.
  std::string left_out;
  const auto saves = replay ? replay->saves() : host::record::saved_files(config.drives, left_out);
  host::record::MemorySink sink;
  const auto header = host::record::describe_session(program, config);
  std::optional<host::record::Recorder> recorder;
  recorder.emplace(front, replayer ? &replayer->watch() : nullptr, machine, sink, header, saves);
  host.set_recording([&] { return recorder->closed_copy(sink.bytes()); });
  return program::run_to_exit(machine, session);
}
