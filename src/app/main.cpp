// soccer-ega: picks the host (a window or a script), builds the virtual PC and runs the game.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/drives.h"
#include "app/options.h"
#include "program/program.h"
#include "host/headless/headless_host.h"
#include "pc/host.h"
#include "pc/machine.h"
#ifdef GAFFER_HAVE_SDL
#include "host/sdl/sdl_host.h"
#endif

namespace {

int run(pc::Machine& machine) {
  try {
    return program::run_program(machine);
  } catch (const pc::Terminated& t) {
    return t.status;
  } catch (const pc::HostExit& e) {
    return e.status;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = std::filesystem::path(argv[0]).filename().string();
  std::string error;
  const auto options = app::parse_options(argc, argv, error);
  if (!options) {
    std::cerr << program << ": " << error << "\n" << "Try '" << program << " --help'.\n";
    return 2;
  }
  if (options->help) {
    std::cout << app::usage(program);
    return 0;
  }

  pc::MachineConfig config;
  config.floppies = options->floppies;
  config.mouse = options->mouse;
  config.data_folder = options->data.empty() ? app::default_data_folder() : options->data;

  const bool headless = !options->headless_script.empty();
  // A bad script is refused before anything is made on the disk.
  std::optional<host::headless::Script> script;
  if (headless) {
    script = host::headless::load_script(options->headless_script, error);
    if (!script) {
      std::cerr << program << ": " << error << "\n";
      return 2;
    }
  }
  std::filesystem::path drives = options->drives;
  std::optional<app::TemporaryFolder> temporary;
  if (drives.empty()) {
    if (headless) {
      drives = app::make_temporary_folder();
      if (drives.empty()) {
        std::cerr << program << ": cannot make a temporary folder for the drives\n";
        return 2;
      }
      temporary.emplace(drives);
    } else {
      drives = app::default_drives_folder();
    }
  }
  config.drives = {drives / "A", drives / "B"};
  const app::DriveClaim claim(drives);
  if (claim.held()) {
    app::remove_unfinished_saves(config.drives);
  } else {
    std::cerr << program << ": the drive folders in " << drives.string()
              << " are in use by another copy of the game; both save to the same files\n";
  }

  int status = 0;
  if (headless) {
    host::headless::HeadlessHost host(std::move(*script), std::cerr, app::stop_signal);
    pc::Machine machine(config);
    machine.attach(host);
    status = run(machine);
  } else {
#ifdef GAFFER_HAVE_SDL
    config.ticks_at_start = host::sdl::ticks_since_midnight();
    host::sdl::SdlOptions sdl_options;
    sdl_options.fullscreen = options->fullscreen;
    sdl_options.scale = options->scale;
    sdl_options.pixel_perfect = options->pixel_perfect;
    sdl_options.screenshot_folder = drives;
    host::sdl::SdlHost host(sdl_options);
    pc::Machine machine(config);
    machine.attach(host);
    status = run(machine);
#else
    std::cerr << program << ": built without a window; use --headless SCRIPT\n";
    return 2;
#endif
  }
  return status;
}
