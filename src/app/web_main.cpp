// The game as a web page: the page starts it with "--cga" for the CGA build, or with
// nothing for the EGA. The data files are packed with the page at /data; the drive
// folders are in the browser's storage at /drives, filled before the game starts.

#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/drives.h"
#include "host/common/bios_clock.h"
#include "host/web/web_host.h"
#include "pc/machine.h"
#include "program/program.h"
#include "session/session.h"

int main(int argc, char** argv) {
  pc::MachineConfig config;
  if (argc > 1 && std::string_view(argv[1]) == "--cga") config.adapter = pc::Adapter::Cga;
  config.data_folder = "/data";
  config.drives = {"/drives/A", "/drives/B"};
  config.ticks_at_start = host::ticks_since_midnight();
  for (const auto& drive : config.drives) {
    std::error_code ec;
    std::filesystem::create_directories(drive, ec);
  }
  // One page at a time plays on the browser's drives (the page makes sure of it).
  app::remove_unfinished_saves(config.drives);

  session::Session session;
  host::web::WebHost host(session);
  pc::Machine machine(config);
  machine.attach(host);
  return program::run_to_exit(machine, session);
}
