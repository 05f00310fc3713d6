#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/common/frame_pacer.h"
#include "host/common/picture.h"
#include "host/common/report.h"
#include "host/common/shown_page.h"
#include "host/common/waiting_hint.h"
#include "host/sdl/sdl_gamepad.h"
#include "host/sdl/sdl_input.h"
#include "host/sdl/sdl_window.h"
#include "host/sdl/x11_errors.h"
#include "host/window/frame_stats.h"
#include "host/window/question_watch.h"
#include "host/window/screenshot.h"
#include "host/window/video_drivers.h"
#include "host/window/window_modes.h"
#include "host/window/window_text.h"
#include "pc/machine.h"

namespace host::sdl {

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint64_t kTitleNoteUs = 4'000'000;  // how long the window title names a new screenshot
constexpr const char* kAppName = "Gaffer";  // both builds': the X window's class and SDL's app name

// SDL falls back on drivers that show nothing when no display can be reached; a player
// would see a program that runs and no window.
bool shows_nothing(const char* driver) {
  if (!driver) return true;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !asked || name != asked;
}

// Where libwayland could not even look for a display, SDL is not to try it, so that
// libwayland's own warning does not come before the game's message.
void skip_unreachable_wayland() {
  if (std::getenv("SDL_VIDEODRIVER")) return;  // the user's choice stands
  if (window::wayland_can_look(std::getenv("WAYLAND_SOCKET"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR"))) {
    return;
  }
  std::vector<std::string_view> drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
  const std::string others = window::drivers_without(drivers, "wayland");
  if (!others.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

void start_video(bool signals_are_ours) {
  // The program's handlers take the signals: SDL's would turn them into a plain quit.
  if (signals_are_ours) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  // A game in a window should not switch the desktop's compositor off (SDL's default).
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The close button asks first when the game is unsaved; SDL must not turn it into a quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, kAppName);
  // A click that gives the window the focus is a click in the game, as in any desktop
  // program: SDL's X11 back-end would drop a press that comes within a few milliseconds
  // of the focus, which on a busy machine is any click taken in with it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The window's pixels go to the display as they are (shared memory under X11), not
  // through an OpenGL texture: without a graphics card that costs a core.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  setenv("SDL_VIDEO_X11_WMCLASS", kAppName, 0);  // the X window's class
  skip_unreachable_wayland();
  let_late_wakeups_pass();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoDisplay(SDL_GetError());
  if (shows_nothing(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    throw NoDisplay("no display to show a window on (DISPLAY and WAYLAND_DISPLAY reach none)");
  }
  SDL_StopTextInput();  // keys are read as physical keys only
}

// Where the benchmarks want the frame counts (frame_stats.h); none when unset.
std::string frame_stats_file() {
  const char* file = std::getenv("GAFFER_FRAME_STATS");
  return file ? file : "";
}

// The native question before a close loses the season in play: true to quit. A signal
// that asks the program to end (`stop`) ends the question too: false, unanswered.
bool quit_agreed(SDL_Window* parent, const std::string& title, const std::function<int()>& stop) {
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (std::size_t i = 0; i < window::kCloseAnswers.size(); ++i) {
    const window::CloseAnswer& answer = window::kCloseAnswers[i];
    const uint32_t keys = (answer.on_enter ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0) |
                          (answer.on_escape ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : 0);
    buttons.push_back({keys, static_cast<int>(i), answer.label});
  }
  const std::string box_title = window::close_question_title(title);
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, parent, box_title.c_str(),
                               "The game in play has changed since it was last saved or loaded.\n"
                               "Quit without saving it?",
                               static_cast<int>(buttons.size()), buttons.data(), nullptr};
  int chosen = -1;
  int failed = 0;
  {
    const window::QuestionWatch watch(stop);
    failed = SDL_ShowMessageBox(&box, &chosen);
  }
  if (stop && stop() != 0) return false;
  if (failed != 0) {
    std::cerr << message_start() << "cannot ask before quitting (" << SDL_GetError() << "); quitting\n";
    return true;
  }
  // None chosen (-1) when the question's own window was closed: that goes on too.
  const auto index = static_cast<std::size_t>(chosen);
  return chosen >= 0 && index < window::kCloseAnswers.size() && window::kCloseAnswers[index].quits;
}

}  // namespace

struct SdlHost::Impl : FrameWaits {
  Impl(const SdlOptions& o, const session::Session& s)
      : options(o), session(s), start(Clock::now()), stats(frame_stats_file()), pacer(*this, o.fast_forward) {
    start_video(static_cast<bool>(options.stop));
    // Without game controllers (no joystick support here) the game plays on without them.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) pads.emplace();
    time_controls_changed();
  }
  ~Impl() override;

  // The pacer's clock and sleeps. A sleep that hands over looks at the events once it
  // ends, with the window's own housekeeping.
  uint64_t now_us() override;
  bool sleep(const Sleep& sleep) override;

  // A signal has asked the program to end: the session ends at once.
  void stop_if_asked() const {
    if (!options.stop) return;
    if (const int signal = options.stop()) throw pc::HostExit{128 + signal};
  }
  void open_window(pc::Adapter adapter);
  void dispatch(const SDL_Event& event);
  void pump();
  void present(bool always);
  void time_controls_changed();
  void take_screenshot();
  void close_requested();
  void close_window();
  void note_title(const std::string& note);
  void expire_title_note();
  void show_title();

  SdlOptions options;
  const session::Session& session;
  Clock::time_point start;
  window::FrameStats stats;      // the benchmarks' count of retraces and pictures
  std::string title = kAppName;  // the window's name, without status or note
  std::string shown_title;       // what the title says now
  std::unique_ptr<Window> window;
  Input input;
  std::optional<Gamepads> pads;
  ShownPage shown;
  std::optional<ShownWindow> last_shown;
  FramePacer pacer;
  pc::Machine* machine = nullptr;  // the machine whose retrace is under way
  WaitingHint hint;
  bool looked_at_frame_end = false;  // the wait that ended the last frame looked at the events last
  std::string title_note;        // the screenshot note, while it lasts
  uint64_t title_until_us = 0;   // when it goes; 0 = none
};

SdlHost::Impl::~Impl() {
  stats.write();
  close_window();
  SDL_Quit();
}

uint64_t SdlHost::Impl::now_us() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

bool SdlHost::Impl::sleep(const Sleep& s) {
  stop_if_asked();
  expire_title_note();
  bool reached = true;
  if (const uint64_t now = now_us(); s.until_us > now) {
    const uint64_t left_us = s.until_us - now;
    if (!s.input_ends_it) {
      // Frames at a fixed rate (the match, the title's hold, text entry): the game takes
      // input only as a frame ends, so one look at the events then does. A plain sleep
      // until then wakes the program once, where waiting on the events costs it several
      // looks at the display's connection a frame.
      std::this_thread::sleep_for(std::chrono::microseconds(left_us));
    } else {
      // Whole milliseconds, rounded up: rounding down would spin through the last one.
      const int timeout_ms = static_cast<int>((left_us + 999) / 1000);
      SDL_Event event;
      if (!s.hand_over) {
        reached = SDL_WaitEventTimeout(nullptr, timeout_ms) == 0;
      } else if (SDL_WaitEventTimeout(&event, timeout_ms)) {
        reached = false;
        dispatch(event);
      }
    }
  }
  stop_if_asked();  // the sleep's bound is how long a signal may wait
  if (s.hand_over) {
    pump();
    looked_at_frame_end = true;
  }
  return reached;
}

void SdlHost::Impl::open_window(pc::Adapter adapter) {
  title = window::window_title(adapter);
  WindowSettings settings{window::status_title(title, {pacer.following_recording(), false, 1, {}}), options.fullscreen,
                          options.scale, options.pixel_perfect, options.size, {}};
  if (options.x && options.y) settings.place = window::WindowPlace{*options.x, *options.y};
  try {
    window = std::make_unique<Window>(settings);
    shown_title = settings.title;
    window->set_badge({pacer.paused(), pacer.speed()});
  } catch (const WindowError& e) {
    std::cerr << message_start() << e.what() << "\n";
    throw pc::HostExit{1};
  }
  shown.forget();
}

void SdlHost::Impl::close_window() {
  if (!window) return;
  const WindowState s = window->state();
  last_shown = ShownWindow{s.size, s.place.x, s.place.y, s.fullscreen};
  window.reset();
}

void SdlHost::Impl::close_requested() {
  // A recording played plays on drives of its own: closing it loses nothing.
  if (!pacer.following_recording() && session.has_unsaved_changes()) {
    stop_if_asked();
    const bool agreed = quit_agreed(window ? window->sdl() : nullptr, title, options.stop);
    stop_if_asked();  // the question ended by a signal, not answered
    if (!agreed) return;
  }
  throw pc::HostExit{0};
}

void SdlHost::Impl::show_title() {
  if (!window) return;
  const std::string status =
      window::status_title(title, {pacer.following_recording(), pacer.paused(), pacer.speed(), hint.text()});
  const std::string now = title_note.empty() ? status : window::screenshot_note(status, title_note);
  if (now == shown_title) return;
  window->set_title(now);
  shown_title = now;
}

void SdlHost::Impl::note_title(const std::string& note) {
  title_note = note;
  title_until_us = note.empty() ? 0 : std::max<uint64_t>(now_us() + kTitleNoteUs, 1);
  show_title();
}

void SdlHost::Impl::expire_title_note() {
  if (title_until_us != 0 && now_us() >= title_until_us) note_title({});
}

// Pause, fast forward and a replay as they stand now: the game's input and the title.
void SdlHost::Impl::time_controls_changed() {
  input.set_game_input(pacer.game_input());
  if (pads) pads->set_paused(!pacer.game_input());
  if (window) window->set_badge({pacer.paused(), pacer.speed()});
  show_title();
}

void SdlHost::Impl::dispatch(const SDL_Event& event) {
  if (!window || !machine) return;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: pacer.input_came(); break;
    default: break;
  }
  TimeRequests asked;
  HostAction action = HostAction::None;
  if (!pads || !pads->handle(event, input.router(), *machine, asked)) action = input.handle(event, *machine, *window, asked);
  switch (action) {
    case HostAction::None: break;
    case HostAction::Quit: throw pc::HostExit{0};
    case HostAction::Close: close_requested(); break;
    case HostAction::Screenshot: take_screenshot(); break;
    case HostAction::ToggleFullscreen: window->toggle_fullscreen(); break;
    case HostAction::Redraw: window->redraw(); break;
    case HostAction::Resized: window->resized(); break;
    case HostAction::FocusLost:
      if (pads) pads->release_all(input.router(), *machine);
      break;
    case HostAction::Minimised:
      if (pacer.set_paused(PauseReason::Minimised, options.pause_when_minimised)) time_controls_changed();
      break;
    case HostAction::Restored:
      if (pacer.set_paused(PauseReason::Minimised, false)) time_controls_changed();
      break;
  }
  asked.fast_forward = input.fast_forward_held() || (pads && pads->fast_forward_held());
  if (pacer.take(asked)) time_controls_changed();
}

void SdlHost::Impl::pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) dispatch(event);
}

void SdlHost::Impl::present(bool always) {
  if (!window || !machine) return;
  const bool changed = shown.update(machine->display());
  pacer.picture(changed);
  if (!changed && !always) return;
  shown.read_into(machine->display(), window->next_picture());
  window->show(machine->display().palette());
}

void SdlHost::Impl::take_screenshot() {
  const window::Screenshot shot = window::save_screenshot(
      options.screenshot_folder, displayed_picture(machine->display()), machine->display().palette());
  if (shot.error.empty()) {
    std::cout << shot.file.string() << std::endl;
    note_title(shot.file.string());
  } else {
    std::cerr << message_start() << "screenshot not saved: " << shot.error << "\n";
  }
}

SdlHost::SdlHost(const SdlOptions& options, const session::Session& session)
    : impl_(std::make_unique<Impl>(options, session)) {}
SdlHost::~SdlHost() = default;

void SdlHost::retrace(pc::Machine& machine) {
  Impl& host = *impl_;
  host.stop_if_asked();
  host.stats.count_retrace();
  host.machine = &machine;
  // A frame slept through passes at once, with nothing new shown or taken.
  if (host.pacer.pass_slept_frame(machine)) return;
  const uint64_t hand_overs = host.window ? host.window->hand_overs() : 0;
  const FramePacer::Start frame = host.pacer.begin_frame(machine);
  host.input.new_frame(machine.mouse());
  if (host.pads && host.pacer.game_input()) host.pads->frame(host.input.router(), machine);
  // A look at the events every frame, but for one the last frame's wait has just made.
  // A pointer the game moves is followed after a look, so that a move the player made
  // before it cannot undo it.
  std::optional<pc::MousePoint> warp;
  if (host.window && !host.pacer.following_recording()) warp = machine.mouse().take_warp();
  const bool looked = std::exchange(host.looked_at_frame_end, false);
  if (frame.look && (host.pacer.speed() != 1 || !looked || warp)) host.pump();
  if (warp) host.input.follow_warp(*warp, *host.window);
  host.expire_title_note();
  if (host.hint.update(host.session.waiting())) host.show_title();
  if (frame.show || host.pacer.paused()) host.present(false);
  host.pacer.end_frame(machine, host.session.menu_waits(),
                       host.window && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE);
  if (host.stats.on()) {
    if ((host.window ? host.window->hand_overs() : 0) != hand_overs) host.stats.count_picture();
    host.stats.write();  // not in the frames slept through: an idle menu wakes only now
  }
}

void SdlHost::follow_recording(std::optional<uint64_t> recorded_us) {
  const bool was = impl_->pacer.following_recording();
  impl_->pacer.follow_recording(recorded_us);
  if (impl_->pacer.following_recording() != was) impl_->time_controls_changed();
}

void SdlHost::video_mode_changed(pc::Machine& machine, uint8_t mode) {
  switch (window::window_change_for(mode)) {
    case window::WindowChange::Open:
      if (!impl_->window) impl_->open_window(machine.adapter());
      break;
    case window::WindowChange::Close: impl_->close_window(); break;
    case window::WindowChange::Keep: break;
  }
}

void SdlHost::set_screenshot_folder(const std::filesystem::path& folder) { impl_->options.screenshot_folder = folder; }

std::optional<ShownWindow> SdlHost::shown_window() const {
  if (impl_->window) {
    const WindowState s = impl_->window->state();
    return ShownWindow{s.size, s.place.x, s.place.y, s.fullscreen};
  }
  return impl_->last_shown;
}

}  // namespace host::sdl
