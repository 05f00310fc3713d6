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

#include "host/common/game_clock.h"
#include "host/common/picture.h"
#include "host/common/report.h"
#include "host/common/shown_page.h"
#include "host/common/waiting_hint.h"
#include "host/record/replay_host.h"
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

constexpr uint64_t kFrameRate = 60;          // the 200-line modes refresh at 60 Hz
constexpr int kStillFrames = 3;               // unchanged pictures before an idle menu may sleep
constexpr int kLongestSleepMs = 250;          // and how long it sleeps at most without input
constexpr uint64_t kEarliestFrameUs = 4'000;  // a frame ended early by input: at most this often
constexpr uint64_t kFastPumpUs = 2'000;      // running fast: how often the events are looked at
constexpr uint64_t kFastPresentUs = 16'667;  // and the picture shown (60 a second)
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
  if (wayland_can_look(std::getenv("WAYLAND_SOCKET"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR"))) {
    return;
  }
  std::vector<std::string_view> drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
  const std::string others = drivers_without(drivers, "wayland");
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
  for (std::size_t i = 0; i < kCloseAnswers.size(); ++i) {
    const CloseAnswer& answer = kCloseAnswers[i];
    const uint32_t keys = (answer.on_enter ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0) |
                          (answer.on_escape ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : 0);
    buttons.push_back({keys, static_cast<int>(i), answer.label});
  }
  const std::string box_title = close_question_title(title);
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, parent, box_title.c_str(),
                               "The game in play has changed since it was last saved or loaded.\n"
                               "Quit without saving it?",
                               static_cast<int>(buttons.size()), buttons.data(), nullptr};
  int chosen = -1;
  int failed = 0;
  {
    const QuestionWatch watch(stop);
    failed = SDL_ShowMessageBox(&box, &chosen);
  }
  if (stop && stop() != 0) return false;
  if (failed != 0) {
    std::cerr << message_start() << "cannot ask before quitting (" << SDL_GetError() << "); quitting\n";
    return true;
  }
  // None chosen (-1) when the question's own window was closed: that goes on too.
  const auto index = static_cast<std::size_t>(chosen);
  return chosen >= 0 && index < kCloseAnswers.size() && kCloseAnswers[index].quits;
}

}  // namespace

struct SdlHost::Impl {
  Impl(const SdlOptions& o, const session::Session& s)
      : options(o), session(s), start(Clock::now()), stats(frame_stats_file()) {
    start_video(static_cast<bool>(options.stop));
    video_started = true;
    // Without game controllers (no joystick support here) the game plays on without them.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) pads.emplace();
    time_controls_changed();
  }
  ~Impl();

  uint64_t real_us() const;
  uint64_t game_us() const { return clock.now(real_us()); }
  // A live session's clock follows the game's time; a replay's comes from the recording.
  void sync_clock(pc::Machine& machine) const {
    if (!options.replay) machine.set_elapsed_us(game_us());
  }
  bool paused() const { return paused_by_player || paused_by_minimise; }
  // A signal has asked the program to end: the session ends at once.
  void stop_if_asked() const {
    if (!options.stop) return;
    if (const int signal = options.stop()) throw pc::HostExit{128 + signal};
  }
  void open_window(pc::Adapter adapter);
  void dispatch(const SDL_Event& event, pc::Machine& machine);
  void pump(pc::Machine& machine);
  void present(pc::Machine& machine, bool always);
  void time_controls_changed();
  void wait_while_paused(pc::Machine& machine);
  void wait_for_game_time(pc::Machine& machine, uint64_t game_deadline_us);
  void pace_replay(pc::Machine& machine);
  bool may_sleep() const;
  uint64_t sleep_until_input(uint64_t frame_end_us);
  bool end_frame_early();
  void take_screenshot(pc::Machine& machine);
  void close_requested();
  void close_window();
  void note_title(const std::string& note);
  void show_title();

  SdlOptions options;
  const session::Session& session;
  Clock::time_point start;
  FrameStats stats;              // the benchmarks' count of retraces and pictures
  bool video_started = false;
  std::string title = kAppName;  // the window's name, without status or note
  std::string shown_title;       // what the title says now
  std::unique_ptr<Window> window;
  Input input;
  std::optional<Gamepads> pads;
  ShownPage shown;
  std::optional<ShownWindow> last_shown;
  GameClock clock;
  bool paused_by_player = false;
  bool paused_by_minimise = false;
  bool fast_forward = false;     // a fast-forward key is held
  WaitingHint hint;
  uint64_t last_present_us = 0;  // real time of the last picture handed to the window
  uint64_t last_pump_us = 0;     // and of the last look at the events
  int unchanged_frames = 0;      // retraces since the picture last changed
  uint64_t catch_up_frames = 0;  // frames slept through, still to be given to the game
  bool input_arrived = false;    // the player's input came since the frame last ended early
  bool looked_at_frame_end = false;  // the wait that ended the last frame looked at the events last
  uint64_t last_early_frame_us = 0;
  std::string title_note;        // the screenshot note, while it lasts
  uint64_t title_until_us = 0;   // when it goes; 0 = none
};

SdlHost::Impl::~Impl() {
  stats.write();
  close_window();
  if (video_started) SDL_Quit();
}

uint64_t SdlHost::Impl::real_us() const {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

void SdlHost::Impl::open_window(pc::Adapter adapter) {
  title = window_title(adapter);
  WindowSettings settings{status_title(title, {options.replay != nullptr, false, 1, {}}), options.fullscreen, options.scale,
                          options.pixel_perfect, options.size, {}};
  if (options.x && options.y) settings.place = WindowPlace{*options.x, *options.y};
  try {
    window = std::make_unique<Window>(settings);
    shown_title = settings.title;
    window->set_badge({paused(), paused() ? 1 : clock.speed()});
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
  // A replay plays on drives of its own: closing it loses nothing.
  if (!options.replay && session.has_unsaved_changes()) {
    stop_if_asked();
    const bool agreed = quit_agreed(window ? window->sdl() : nullptr, title, options.stop);
    stop_if_asked();  // the question ended by a signal, not answered
    if (!agreed) return;
  }
  throw pc::HostExit{0};
}

void SdlHost::Impl::show_title() {
  if (!window) return;
  const int speed = paused() ? 1 : clock.speed();
  const std::string status = status_title(title, {options.replay != nullptr, paused(), speed, hint.text()});
  const std::string now = title_note.empty() ? status : screenshot_note(status, title_note);
  if (now == shown_title) return;
  window->set_title(now);
  shown_title = now;
}

void SdlHost::Impl::note_title(const std::string& note) {
  title_note = note;
  title_until_us = note.empty() ? 0 : std::max<uint64_t>(real_us() + kTitleNoteUs, 1);
  show_title();
}

// Pause and fast forward as they stand now: the clock, the game's input and the title.
void SdlHost::Impl::time_controls_changed() {
  const uint64_t now = real_us();
  if (clock.paused() != paused()) clock.set_paused(paused(), now);
  const int speed = fast_forward ? options.fast_forward : 1;
  if (clock.speed() != speed) clock.set_speed(speed, now);
  const bool game_input = !paused() && !options.replay;
  input.set_game_input(game_input);
  if (pads) pads->set_paused(!game_input);
  if (window) window->set_badge({paused(), paused() ? 1 : speed});
  show_title();
}

void SdlHost::Impl::dispatch(const SDL_Event& event, pc::Machine& machine) {
  if (!window) return;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: input_arrived = true; break;
    default: break;
  }
  if (PadRequests asked; pads && pads->handle(event, input.router(), machine, asked)) {
    const bool held = input.fast_forward_held() || pads->fast_forward_held();
    if (asked.pause_presses % 2 == 0 && held == fast_forward) return;
    if (asked.pause_presses % 2 != 0) paused_by_player = !paused_by_player;
    fast_forward = held;
    time_controls_changed();
    return;
  }
  switch (input.handle(event, machine, *window)) {
    case HostAction::None: break;
    case HostAction::Quit: throw pc::HostExit{0};
    case HostAction::Close: close_requested(); break;
    case HostAction::Screenshot: take_screenshot(machine); break;
    case HostAction::ToggleFullscreen: window->toggle_fullscreen(); break;
    case HostAction::Redraw: window->redraw(); break;
    case HostAction::Resized: window->resized(); break;
    case HostAction::TogglePause:
      paused_by_player = !paused_by_player;
      time_controls_changed();
      break;
    case HostAction::FocusLost:
      if (pads) pads->release_all(input.router(), machine);
      [[fallthrough]];
    case HostAction::FastForwardOn:
    case HostAction::FastForwardOff:
      fast_forward = input.fast_forward_held() || (pads && pads->fast_forward_held());
      time_controls_changed();
      break;
    case HostAction::Minimised:
      paused_by_minimise = options.pause_when_minimised;
      time_controls_changed();
      break;
    case HostAction::Restored:
      paused_by_minimise = false;
      time_controls_changed();
      break;
  }
}

void SdlHost::Impl::pump(pc::Machine& machine) {
  last_pump_us = real_us();
  SDL_Event event;
  while (SDL_PollEvent(&event)) dispatch(event, machine);
}

void SdlHost::Impl::present(pc::Machine& machine, bool always) {
  if (!window) return;
  const bool changed = shown.update(machine.display());
  unchanged_frames = changed ? 0 : std::min(unchanged_frames + 1, kStillFrames);
  if (!changed && !always) return;
  shown.read_into(machine.display(), window->next_picture());
  window->show(machine.display().palette());
  last_present_us = real_us();
}

// A menu waits for input and nothing has changed for a while: one sleep until input
// comes (or a bound, for the clock's sake) instead of a wake-up every frame. The frames
// slept through are caught up at once afterwards, so the game counts every one and its
// clock keeps to the grid; the input that woke the sleep stays queued until then.
bool SdlHost::Impl::may_sleep() const {
  // Input already taken this frame has not reached the game yet: no sleep before it does.
  return !input_arrived && !options.replay && !paused() && clock.speed() == 1 && window &&
         unchanged_frames >= kStillFrames &&
         session.menu_waits() && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE;
}

// Returns when the frame ends: at once when input came within it, else on the grid.
uint64_t SdlHost::Impl::sleep_until_input(uint64_t frame_end_us) {
  SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
  stop_if_asked();  // the sleep's bound is how long a signal may wait
  const uint64_t now = game_us();
  if (now < frame_end_us) return now;
  catch_up_frames = (now - frame_end_us) * kFrameRate / 1'000'000;
  return frame_end_us;
}

// In a menu, input ends the wait for the frame at once (but not more often than every
// few milliseconds), so that the pointer is drawn and shown where it went without
// waiting for the next 60 Hz frame.
bool SdlHost::Impl::end_frame_early() {
  if (!input_arrived || !session.menu_waits() || options.replay || clock.speed() != 1) return false;
  const uint64_t now = real_us();
  if (now < last_early_frame_us + kEarliestFrameUs) return false;
  input_arrived = false;
  last_early_frame_us = now;
  return true;
}

// Nothing moves while paused: the clock stands and no retrace ends. The window still
// answers: the host's keys, a close, a redraw.
void SdlHost::Impl::wait_while_paused(pc::Machine& machine) {
  while (paused()) {
    stop_if_asked();
    if (title_until_us != 0 && real_us() >= title_until_us) note_title({});
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 250)) {
      dispatch(event, machine);
      pump(machine);
    }
  }
}

// Sleeps until the game's time reaches the deadline. Input that comes meanwhile wakes
// the wait and is handled at once, but the retrace still ends on the deadline.
void SdlHost::Impl::wait_for_game_time(pc::Machine& machine, uint64_t game_deadline_us) {
  for (;;) {
    stop_if_asked();
    if (paused()) wait_while_paused(machine);
    if (end_frame_early()) return;
    const uint64_t now = real_us();
    const auto left_us = clock.real_wait(game_deadline_us, now);
    if (!left_us) {  // as fast as it goes: only the frames move the game's time on
      clock.set_game_time(std::max(game_deadline_us, clock.now(now)), now);
      return;
    }
    if (*left_us == 0) return;
    if (!video_started) {
      std::this_thread::sleep_for(std::chrono::microseconds(*left_us));
      continue;
    }
    if (!session.menu_waits()) {
      // Frames at a fixed rate (the match, the title's hold, text entry): the game takes
      // input only as a frame ends, so one look at the events then does. A plain sleep
      // until then wakes the program once, where waiting on the events costs it several
      // looks at the display's connection a frame.
      std::this_thread::sleep_for(std::chrono::microseconds(*left_us));
      sync_clock(machine);
      pump(machine);
      looked_at_frame_end = true;
      continue;
    }
    // Whole milliseconds, rounded up: rounding down would spin through the last one.
    const int timeout_ms = static_cast<int>((*left_us + 999) / 1000);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout_ms)) {
      sync_clock(machine);  // a key pressed now starts its repeat delay now
      dispatch(event, machine);
      pump(machine);
    }
  }
}

// A replay keeps to the recording's own time, at the chosen speed.
void SdlHost::Impl::pace_replay(pc::Machine& machine) {
  const uint64_t target = options.replay->clock_us();
  clock.follow_recording(target, real_us());
  wait_for_game_time(machine, target);
}

void SdlHost::Impl::take_screenshot(pc::Machine& machine) {
  const Screenshot shot = save_screenshot(options.screenshot_folder, displayed_picture(machine.display()),
                                          machine.display().palette());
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
  if (host.catch_up_frames > 0) {
    // A frame slept through: it passes at once, on the grid, with nothing new shown or taken.
    --host.catch_up_frames;
    machine.set_elapsed_us(next_frame_start(machine.elapsed_us()));
    return;
  }
  const uint64_t game_now = host.game_us();
  const uint64_t hand_overs = host.window ? host.window->hand_overs() : 0;
  if (host.options.replay) {
    record::follow(host.options.replay->retrace(machine), std::cerr);
  } else {
    machine.set_elapsed_us(game_now);
  }
  host.input.new_frame(machine.mouse());
  if (host.pads && !host.paused() && !host.options.replay) host.pads->frame(host.input.router(), machine);
  // As fast as it goes, frames come far faster than anyone types: a look at the events
  // every few milliseconds, and a picture at the display's rate, keep the window live.
  // Otherwise a look every frame, but for one the last frame's wait has just made. A
  // pointer the game moves is followed after a look, so that a move the player made
  // before it cannot undo it.
  const uint64_t real = host.real_us();
  const bool fast = host.clock.speed() != 1;
  std::optional<pc::MousePoint> warp;
  if (host.window && !host.options.replay) warp = machine.mouse().take_warp();
  const bool looked = std::exchange(host.looked_at_frame_end, false);
  const bool look = fast ? real - host.last_pump_us >= kFastPumpUs : !looked || warp;
  if (host.video_started && look) host.pump(machine);
  if (warp) host.input.follow_warp(*warp, *host.window);
  if (host.title_until_us != 0 && real >= host.title_until_us) host.note_title({});
  if (host.hint.update(host.session.waiting())) host.show_title();
  if (!fast || real - host.last_present_us >= kFastPresentUs) host.present(machine, false);
  if (host.paused()) {
    host.present(machine, false);
    host.wait_while_paused(machine);
  }
  if (host.options.replay) {
    host.pace_replay(machine);
  } else if (host.may_sleep()) {
    machine.set_elapsed_us(host.sleep_until_input(next_frame_start(game_now)));
  } else {
    host.wait_for_game_time(machine, next_frame_start(game_now));
    host.sync_clock(machine);
  }
  if (host.stats.on()) {
    if ((host.window ? host.window->hand_overs() : 0) != hand_overs) host.stats.count_picture();
    host.stats.write();  // not in the frames slept through: an idle menu wakes only now
  }
}

void SdlHost::video_mode_changed(pc::Machine& machine, uint8_t mode) {
  switch (window_change_for(mode)) {
    case WindowChange::Open:
      if (!impl_->window) impl_->open_window(machine.adapter());
      break;
    case WindowChange::Close: impl_->close_window(); break;
    case WindowChange::Keep: break;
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
