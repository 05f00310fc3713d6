// soccer-ega and soccer-cga: picks the host (a window or a script), builds the virtual PC
// with the program's display adapter and runs the game.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "app/drives.h"
#include "app/options.h"
#include "app/settings.h"
#include "app/stop_signals.h"
#include "app/temporary_folder.h"
#include "program/program.h"
#include "host/common/picture.h"
#include "host/common/report.h"
#include "host/headless/headless_host.h"
#include "host/headless/quiet_host.h"
#include "host/png/png_writer.h"
#include "host/record/recorder.h"
#include "host/record/replayer.h"
#include "host/record/session_start.h"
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
  o.fast_forward = options.speed.value_or(kept.fast_forward.value_or(4));
  o.pause_when_minimised = kept.pause_when_minimised.value_or(true);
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

// The adapter this program is built for, chosen here alone: soccer-cga is built with GAFFER_CGA.
#ifdef GAFFER_CGA
constexpr pc::Adapter kBuildAdapter = pc::Adapter::Cga;
#else
constexpr pc::Adapter kBuildAdapter = pc::Adapter::Ega;
#endif

// The name a recording gives the program: the build's, whatever the file is called.
std::string game_program(pc::Adapter adapter) { return std::string(pc::describe(adapter).program); }

// The session as the program runs it: the host in front of the machine (with the
// recording to play in front of that, and a recorder in front of all when asked), and
// what is written when it ends.
int run_session(const app::Options& options, pc::Machine& machine, session::Session& session, pc::Host& host,
                const pc::MachineConfig& config, const std::string& program, host::record::Replay* replay) {
  std::optional<host::record::Replayer> replayer;
  if (replay) replayer.emplace(host, *replay, std::cerr, host::record::Replayer::Options{app::stop_signal});
  pc::Host& front = replayer ? static_cast<pc::Host&>(*replayer) : host;
  machine.attach(front);
  std::unique_ptr<host::record::FileSink> sink;
  std::optional<host::record::Recorder> recorder;
  if (!options.record.empty()) {
    std::string error;
    sink = host::record::FileSink::create(options.record, error);
    if (!sink) {
      std::cerr << program << ": " << error << "\n";
      return 2;
    }
    std::string warning;
    const auto saves = replay ? replay->saves() : host::record::saved_files(config.drives, warning);
    if (!warning.empty()) std::cerr << program << ": files on the drives are " << warning << "\n";
    const auto header = host::record::describe_session(game_program(config.adapter), config);
    recorder.emplace(front, replayer ? &replayer->watch() : nullptr, machine, *sink, header, saves);
  }
  int status = program::run_to_exit(machine, session);
  if (recorder) {
    recorder->finish(status);
    if (recorder->failed()) {
      std::cerr << program << ": the recording " << options.record.string() << " is not whole: " << sink->error()
                << "\n";
      if (status == 0) status = 1;
    }
  }
  if (replayer) {
    if (const std::string differs = replayer->check_end(status, machine.retraces()); !differs.empty()) {
      std::cerr << program << ": the replay stops: " << differs << "\n";
      status = 2;
    }
  }
  if (!options.last_screen.empty()) {
    if (const auto failed = host::png::write_png(options.last_screen, host::displayed_picture(machine.display()),
                                            machine.display().palette());
        !failed.empty()) {
      std::cerr << program << ": the last screen is not written: " << failed << "\n";
      if (status == 0) status = 1;
    }
  }
  return status;
}

int run(const std::string& program, int argc, char** argv) {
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
  if (options->version) {
    std::cout << app::version_text(program);
    return 0;
  }
  // A file-size limit then fails a write (EFBIG) as a full disk does, not the whole game.
  std::signal(SIGXFSZ, SIG_IGN);
  app::catch_stop_signals();

  pc::MachineConfig config;
  config.adapter = kBuildAdapter;
  config.floppies = options->floppies;
  config.mouse = options->mouse;
  config.data_folder = options->data.empty() ? app::default_data_folder() : options->data;

  // A recording to play is read and checked before anything else is made.
  std::optional<host::record::Replay> replay;
  if (!options->replay.empty()) {
    // On the machine as it was recorded.
    replay = host::record::open_replay(options->replay, game_program(config.adapter), config, error);
    if (!replay) {
      std::cerr << program << ": " << error << "\n";
      return 2;
    }
  }

  const bool headless = !options->headless_script.empty();
  const bool windowless = headless || options->no_window;
  // What the game tells its host: made before the host, which keeps it.
  session::Session session;
  // A data file the game could not load in full is said on standard error, whatever the host.
  session.set_data_file_listener([](std::string_view message) { host::report_data_file_problem(std::cerr, message); });
#ifdef GAFFER_HAVE_SDL
  // The display first: without one the program must say so at once, not run unseen.
  std::optional<host::sdl::SdlHost> window_host;
  const std::filesystem::path settings_path = app::settings_file();
  app::LoadedSettings settings;
  if (!windowless) {
    settings = app::read_settings(settings_path);
    if (!settings.problem.empty()) {
      std::cerr << program << ": the settings file " << settings_path.string() << " is damaged (" << settings.problem
                << "); it is replaced by the defaults\n";
      if (const auto failed = app::write_settings(settings_path, settings.settings); !failed.empty()) {
        std::cerr << program << ": " << failed << "\n";
      }
    }
    try {
      host::sdl::SdlOptions o = window_options(*options, settings.settings);
      o.stop = app::stop_signal;
      window_host.emplace(o, session);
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
    // A script and a replay play on drives of their own, never on the player's saves.
    if (headless || replay) {
      const std::filesystem::path root = app::temporary_root();
      app::remove_abandoned_temporary_folders(root);
      temporary.emplace(root);
      drives = temporary->path();
      if (drives.empty()) {
        std::cerr << program << ": cannot make a temporary folder for the drives\n";
        return 2;
      }
    } else {
      drives = app::default_drives_folder();
    }
  }
  config.drives = {drives / "A", drives / "B"};
  const app::DriveClaim claim(drives, config.drives);
  if (!claim.warning().empty()) std::cerr << program << ": " << claim.warning() << "\n";
  if (replay) {
    if (const std::string failed = host::record::restore_saved_files(replay->saves(), config.drives);
        !failed.empty()) {
      std::cerr << program << ": cannot replay " << options->replay.string() << ": " << failed << "\n";
      return 2;
    }
  }

  if (windowless) {
    pc::Machine machine(config);
    if (headless) {
      host::headless::HeadlessHost host(std::move(*script), std::cerr, session, app::stop_signal);
      return run_session(*options, machine, session, host, config, program, nullptr);
    }
    host::headless::QuietHost host;
    return run_session(*options, machine, session, host, config, program, &*replay);
  }
#ifdef GAFFER_HAVE_SDL
  if (!replay) config.ticks_at_start = host::ticks_since_midnight();
  window_host->set_screenshot_folder(drives);
  pc::Machine machine(config);
  const int status = run_session(*options, machine, session, *window_host, config, program, replay ? &*replay : nullptr);
  const app::Settings keep = settings_to_keep(*options, settings.settings, window_host->shown_window());
  if (keep != settings.settings || !settings.problem.empty()) {
    if (const auto failed = app::write_settings(settings_path, keep); !failed.empty()) {
      std::cerr << program << ": the window's settings are not kept: " << failed << "\n";
    }
  }
  return status;
#else
  std::cerr << program << ": built without a window; use --headless SCRIPT or --replay FILE --no-window\n";
  return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "";
  if (program.empty()) program = game_program(kBuildAdapter);
  host::set_program_name(program);  // the hosts' messages start with it too
  try {
    return run(program, argc, argv);
  } catch (const std::bad_alloc&) {
    // Under a limit on its memory the program says so and cleans up, rather than abort.
    std::cerr << program << ": there is not enough memory to go on\n";
    return 2;
  }
}
