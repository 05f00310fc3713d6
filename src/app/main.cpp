// soccer-ega and soccer-cga: picks the host (a window or a script), builds the virtual PC
// with the program's display adapter and runs the game.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/drives.h"
#include "app/options.h"
#include "app/settings.h"
#include "program/program.h"
#include "host/headless/headless_host.h"
#include "pc/machine.h"
#include "session/session.h"
#ifdef GAFFER_HAVE_SDL
#include "host/common/bios_clock.h"
#include "host/sdl/sdl_host.h"
#endif

namespace {

#ifdef GAFFER_HAVE_SDL
// The window's options: the command line's where given, else the settings file's.
host::sdl::SdlOptions window_options(const app::Options& options, const app::Settings& kept) {
  host::sdl::SdlOptions o;
  o.fullscreen = options.fullscreen.value_or(kept.fullscreen.value_or(false));
  o.pixel_perfect = options.pixel_perfect.value_or(kept.pixel_perfect.value_or(false));
  o.scale = options.scale;
  if (kept.width && kept.height) o.size = host::Size{*kept.width, *kept.height};
  o.x = kept.x;
  o.y = kept.y;
  return o;
}

// What is kept for the next run: the window as it ended, but not what the command line set.
app::Settings settings_to_keep(const app::Options& options, app::Settings kept,
                               const std::optional<host::sdl::ShownWindow>& shown) {
  if (!shown) return kept;
  if (options.scale == 0) {
    kept.width = shown->size.w;
    kept.height = shown->size.h;
  }
  kept.x = shown->x;
  kept.y = shown->y;
  if (!options.fullscreen) kept.fullscreen = shown->fullscreen;
  return kept;
}
#endif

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
  // A file-size limit then fails a write (EFBIG) as a full disk does, not the whole game.
  std::signal(SIGXFSZ, SIG_IGN);

  pc::MachineConfig config;
#ifdef GAFFER_CGA
  config.adapter = pc::Adapter::Cga;
#endif
  config.floppies = options->floppies;
  config.mouse = options->mouse;
  config.data_folder = options->data.empty() ? app::default_data_folder() : options->data;

  const bool headless = !options->headless_script.empty();
  // What the game tells its host: made before the host, which keeps it.
  session::Session session;
#ifdef GAFFER_HAVE_SDL
  // The display first: without one the program must say so at once, not run unseen.
  std::optional<host::sdl::SdlHost> window_host;
  const std::filesystem::path settings_path = app::settings_file();
  app::LoadedSettings settings;
  if (!headless) {
    settings = app::read_settings(settings_path);
    if (!settings.problem.empty()) {
      std::cerr << program << ": the settings file " << settings_path.string() << " is damaged (" << settings.problem
                << "); it is replaced by the defaults\n";
      if (const auto failed = app::write_settings(settings_path, settings.settings); !failed.empty()) {
        std::cerr << program << ": " << failed << "\n";
      }
    }
    try {
      window_host.emplace(window_options(*options, settings.settings), session);
    } catch (const host::sdl::NoDisplay& e) {
      std::cerr << program << ": cannot open a window: " << e.what() << "\n"
                << "Run it on a desktop, or with --headless SCRIPT for no window.\n";
      return 1;
    }
  }
#endif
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
  const app::DriveClaim claim(drives, config.drives);
  if (!claim.warning().empty()) std::cerr << program << ": " << claim.warning() << "\n";

  int status = 0;
  if (headless) {
    host::headless::HeadlessHost host(std::move(*script), std::cerr, session, app::stop_signal);
    pc::Machine machine(config);
    machine.attach(host);
    status = program::run_to_exit(machine, session);
  } else {
#ifdef GAFFER_HAVE_SDL
    config.ticks_at_start = host::ticks_since_midnight();
    window_host->set_screenshot_folder(drives);
    pc::Machine machine(config);
    machine.attach(*window_host);
    status = program::run_to_exit(machine, session);
    const app::Settings keep = settings_to_keep(*options, settings.settings, window_host->shown_window());
    if (keep != settings.settings || !settings.problem.empty()) {
      if (const auto failed = app::write_settings(settings_path, keep); !failed.empty()) {
        std::cerr << program << ": the window's settings are not kept: " << failed << "\n";
      }
    }
#else
    std::cerr << program << ": built without a window; use --headless SCRIPT\n";
    return 2;
#endif
  }
  return status;
}
