// The replay hands the machine what the recording says, at the retrace it says, and
// stops where the recording stops: at its end, or where it is cut or damaged.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/common/frame_pacer.h"
#include "host/record/end_watch.h"
#include "host/record/replay.h"
#include "host/record/replayer.h"
#include "host/record/session_file.h"
#include "pc/host.h"
#include "pc/input_tap.h"
#include "pc/machine.h"
#include "support/record_print.h"
#include "support/temp_folder.h"

namespace {

using host::record::End;
using host::record::Event;
using host::record::Recording;
using host::record::Replay;
using Kind = Event::Kind;
using Step = Replay::Step;

// Hands the machine the replay's input at every retrace, and keeps what each retrace
// became and how the machine stood after it.
class ReplayingHost : public pc::Host {
 public:
  explicit ReplayingHost(Replay& replay) : replay_(replay) {}
  // A stop is kept like any other step and nothing is thrown, so the machine runs on and a test
  // can look at it after the replay has ended or broken. ReplayHost, tested further down, leaves
  // by an exception there instead.
  void retrace(pc::Machine& machine) override { steps.push_back(replay_.retrace(machine)); }
  std::vector<Step> steps;

 private:
  Replay& replay_;
};

struct After {
  uint64_t clock_us;
  uint8_t port;  // the keyboard's data port
  pc::MouseState mouse;
};

// Builds a recording straight in memory, with its header left at the defaults, so that these tests
// need no file. No value in covered means that not even one retrace is whole; no value in end
// means that the recording has no end mark.
Recording recording(std::vector<Event> events, std::optional<uint64_t> covered, std::optional<End> end,
                    std::string problem = {}) {
  Recording r;
  r.events = std::move(events);
  r.covered_to = covered;
  r.end = end;
  r.problem = std::move(problem);
  return r;
}

host::record::Header header_here();

// The recording `r` describes, as a file would hold it, read back for a replay: chunks
// of events covering retraces 0 to its end mark's (or to covered_to), then the end mark;
// without one the file is cut short there, or a record is damaged when the problem says so.
Replay replay_of(const Recording& r) {
  const std::string text = host::record::encode_header(header_here(), 0);
  std::vector<uint8_t> bytes(text.begin(), text.end());
  const auto append = [&](const std::vector<uint8_t>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); };
  const std::optional<uint64_t> covered = r.end ? std::optional(r.end->last_retrace) : r.covered_to;
  uint64_t clock = 0;
  for (uint64_t first = 0; covered && first <= *covered; first += host::record::kChunkRetraces) {
    const uint64_t last = std::min(*covered, first + host::record::kChunkRetraces - 1);
    std::vector<Event> in_chunk;
    for (const Event& e : r.events) {
      if (e.retrace >= first && e.retrace <= last) in_chunk.push_back(e);
    }
    append(host::record::encode_chunk(first, last, in_chunk, clock));
    for (const Event& e : in_chunk) {
      if (e.kind == Kind::Clock) clock = e.clock_us;
    }
  }
  if (r.end) append(host::record::encode_end(*r.end));
  if (!r.end && r.problem.find("damaged") != std::string::npos) append({'C', 1, 0, 0, 0, 0, 0, 0, 0, 0});
  std::string error;
  auto replay = Replay::read(std::make_unique<host::record::MemorySource>(bytes), error);
  EXPECT_TRUE(replay) << error;
  return std::move(*replay);
}

// The host's replay played on a fresh machine for `retraces` retraces.
std::vector<After> run(pc::Machine& machine, ReplayingHost& host, int retraces) {
  machine.attach(host);
  // The tables expect the pointer at 160, 100 with no button down until the first recorded move.
  machine.mouse().reset();
  std::vector<After> after;
  for (int r = 1; r <= retraces; ++r) {
    machine.wait_vertical_retrace();
    after.push_back({machine.elapsed_us(), machine.in(0x60), machine.mouse().read()});
  }
  return after;
}

// The events stand in the order of their retraces, and the clock values are absolute microseconds,
// not steps. Retrace 4 has no event, so the machine must stay as it was. Retrace 3 moves off the
// screen on both axes to show the clamping. Other tests stop this same list at earlier retraces.
const std::vector<Event> kEvents = {
    {.retrace = 1, .kind = Kind::Clock, .clock_us = 16'667},
    {.retrace = 1, .kind = Kind::Key, .code = 0x1E, .down = true},
    {.retrace = 2, .kind = Kind::Clock, .clock_us = 33'334},
    {.retrace = 3, .kind = Kind::Move, .x = -10, .y = 500},
    {.retrace = 3, .kind = Kind::Button, .code = 1, .down = true},
    {.retrace = 3, .kind = Kind::Button, .code = 2, .down = true},
    {.retrace = 5, .kind = Kind::Key, .code = 0x48, .extended = true, .down = true},
    {.retrace = 5, .kind = Kind::Move, .x = 200, .y = 50},
    {.retrace = 6, .kind = Kind::Button, .code = 1, .down = false},
    {.retrace = 6, .kind = Kind::Key, .code = 0x1E, .down = false},
    {.retrace = 6, .kind = Kind::Clock, .clock_us = 1'000'000},
};

TEST(Replay, HandsTheMachineEachEventAtItsRetrace) {
  Replay replay = replay_of(recording(kEvents, 8, End{8, true, 0}));
  pc::Machine machine{pc::MachineConfig{}};
  ReplayingHost host(replay);
  const auto after = run(machine, host, 8);
  // Clock, keyboard port, buttons and pointer after each retrace (its key delivered).
  struct Want {
    uint64_t clock_us;
    uint8_t port;
    uint16_t buttons, x, y;
  };
  const Want want[] = {
      {16'667, 0x1E, 0, 160, 100}, {33'334, 0x1E, 0, 160, 100}, {33'334, 0x1E, 6, 0, 199},
      {33'334, 0x1E, 6, 0, 199},   {33'334, 0x48, 6, 200, 50},  {1'000'000, 0x9E, 4, 200, 50},
      // The extended key is held on: the recorded clock brings its repeats.
      {1'000'000, 0x48, 4, 200, 50}, {1'000'000, 0x48, 4, 200, 50},
  };
  for (std::size_t r = 0; r < after.size(); ++r) {
    SCOPED_TRACE("after retrace " + std::to_string(r + 1));
    EXPECT_EQ(after[r].clock_us, want[r].clock_us);
    EXPECT_EQ(after[r].port, want[r].port);
    EXPECT_EQ(after[r].mouse.buttons, want[r].buttons);
    EXPECT_EQ(after[r].mouse.x, want[r].x);
    EXPECT_EQ(after[r].mouse.y, want[r].y);
  }
  EXPECT_EQ(replay.clock_us(), 1'000'000u);
  ASSERT_EQ(host.steps.size(), 8u);
  for (int r = 0; r < 7; ++r) EXPECT_EQ(host.steps[static_cast<std::size_t>(r)].kind, Step::Go) << r + 1;
  // The host ended the session at its last retrace: so does the replay.
  EXPECT_EQ(host.steps[7].kind, Step::Ended);
}

TEST(Replay, EventsOfTheSameRetraceComeInTheirOrder) {
  // A press, a release and a press again in one retrace, two moves in another.
  Replay replay = replay_of(recording({{.retrace = 1, .kind = Kind::Key, .code = 0x1C, .down = true},
                           {.retrace = 1, .kind = Kind::Key, .code = 0x1C, .down = false},
                           {.retrace = 1, .kind = Kind::Key, .code = 0x1C, .down = true},
                           {.retrace = 2, .kind = Kind::Move, .x = 5, .y = 6},
                           {.retrace = 2, .kind = Kind::Move, .x = 7, .y = 8}},
                          4, End{4, true, 0}));
  pc::Machine machine{pc::MachineConfig{}};
  ReplayingHost host(replay);
  const auto after = run(machine, host, 4);
  // One key byte a retrace: press, release, press.
  EXPECT_EQ(after[0].port, 0x1C);
  EXPECT_EQ(after[1].port, 0x9C);
  EXPECT_EQ(after[2].port, 0x1C);
  EXPECT_EQ(after[1].mouse.x, 7);
  EXPECT_EQ(after[1].mouse.y, 8);
}

TEST(Replay, StopsWhereTheRecordingStops) {
  struct Case {
    const char* what;
    Recording rec;
    int go;              // retraces that play
    Step::Kind then;     // what the next one is
    std::string message;
  };
  const Case cases[] = {
      {"ended by the host", recording(kEvents, 8, End{8, true, 0}), 7, Step::Ended, ""},
      {"ended by the game: it quits before the next retrace", recording(kEvents, 8, End{8, false, 0}), 8, Step::Broken,
       "the replay went on past the end of the recording at retrace 8: it does not play as it was recorded"},
      {"cut short", recording(kEvents, 4, std::nullopt, "the recording is cut short after retrace 4"), 4, Step::Broken,
       "the recording is cut short after retrace 4"},
      {"damaged", recording(kEvents, 6, std::nullopt, "the recording is damaged after retrace 6"), 6, Step::Broken,
       "the recording is damaged after retrace 6"},
      {"damaged at its start", recording({}, std::nullopt, std::nullopt, "the recording is damaged at its start"), 0,
       Step::Broken, "the recording is damaged at its start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Replay replay = replay_of(c.rec);
    pc::Machine machine{pc::MachineConfig{}};
    ReplayingHost host(replay);
    run(machine, host, c.go + 1);
    ASSERT_EQ(host.steps.size(), static_cast<std::size_t>(c.go + 1));
    for (int r = 0; r < c.go; ++r) EXPECT_EQ(host.steps[static_cast<std::size_t>(r)].kind, Step::Go) << r + 1;
    EXPECT_EQ(host.steps.back().kind, c.then);
    EXPECT_EQ(host.steps.back().message, c.message);
  }
  // What was covered of a cut recording is handed over before it stops.
  Replay replay = replay_of(recording(kEvents, 5, std::nullopt, "cut"));
  pc::Machine machine{pc::MachineConfig{}};
  ReplayingHost host(replay);
  const auto after = run(machine, host, 6);
  EXPECT_EQ(after[4].mouse.x, 200);
  EXPECT_EQ(after[5].mouse.buttons, 6);  // retrace 6 is not in it
  EXPECT_EQ(after[5].clock_us, 33'334u);
}

TEST(Replay, TheEndOfTheGameIsCheckedAgainstTheRecordedOne) {
  struct Case {
    const char* what;
    std::optional<End> end;
    bool by_host;  // how the replay's session ended
    int status;
    uint64_t retraces;
    bool differs;
  };
  const Case cases[] = {
      {"the game quit as recorded", End{8, false, 3}, false, 3, 8, false},
      {"the game quit with another status", End{8, false, 3}, false, 0, 8, true},
      {"the game quit a retrace early", End{8, false, 3}, false, 3, 7, true},
      {"the replay ended where the host did", End{8, true, 0}, true, 0, 8, false},
      {"the host stopped the replay early", End{8, false, 3}, true, 130, 5, false},
      {"its window closed at the last retrace of a game that quit", End{8, false, 3}, true, 0, 8, false},
      {"its window closed after the game had quit in the recording", End{8, false, 3}, true, 0, 9, true},
      {"its window closed after the recording's host had ended it", End{8, true, 0}, true, 0, 9, true},
      {"the game quit in a session its host ended", End{8, true, 0}, false, 0, 5, true},
      {"the game quit before the retraces a cut recording covers", std::nullopt, false, 0, 3, true},
      {"the game quit where a cut recording ends, as it may have", std::nullopt, false, 0, 4, false},
      {"a cut recording stopped where it was cut", std::nullopt, true, 2, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Replay replay = replay_of(recording({}, 4, c.end, "cut"));
    const std::string differs = replay.check_end(c.status, c.retraces, c.by_host);
    EXPECT_EQ(!differs.empty(), c.differs) << differs;
    if (c.differs) {
      EXPECT_NE(differs.find("retrace " + std::to_string(c.retraces)), std::string::npos) << differs;
      EXPECT_NE(differs.find("it does not play as it was recorded"), std::string::npos) << differs;
    }
  }
}

// The exit a call ends the session with; nullopt when it goes on.
template <typename Call>
std::optional<int> exit_of(Call call) {
  try {
    call();
  } catch (const pc::HostExit& e) {
    return e.status;
  }
  return std::nullopt;
}

// A host behind a replayer: what it was told to follow, and nothing else of its own.
class FollowingHost : public pc::Host {
 public:
  void retrace(pc::Machine&) override { ++retraces; }
  void follow_recording(std::optional<uint64_t> recorded_us) override { followed.push_back(recorded_us); }
  int retraces = 0;
  std::vector<std::optional<uint64_t>> followed;
};

TEST(Replayer, EndsTheSessionWhereTheReplayStopsAndOnASignal) {
  // Ended: status 0, in silence; broken: status 2, saying why.
  Replay replay = replay_of(recording(kEvents, 3, std::nullopt, "the recording is cut short after retrace 3"));
  std::ostringstream messages;
  FollowingHost inner;
  host::record::Replayer host(inner, replay, messages);
  pc::Machine machine{pc::MachineConfig{}};
  machine.attach(host);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(exit_of([&] { machine.wait_vertical_retrace(); }), std::nullopt) << r;
  EXPECT_EQ(machine.elapsed_us(), 33'334u);
  EXPECT_EQ(messages.str(), "");
  EXPECT_EQ(exit_of([&] { machine.wait_vertical_retrace(); }), 2);
  EXPECT_EQ(messages.str(), "gaffer: the replay stops: the recording is cut short after retrace 3\n");
  // The host was told from the start, and then at each retrace before its own, the
  // recording's clock to keep to.
  EXPECT_EQ(inner.retraces, 3);
  EXPECT_EQ(inner.followed, (std::vector<std::optional<uint64_t>>{0, 16'667, 33'334, 33'334}));
  EXPECT_TRUE(host.watch().ended_by_host());

  Replay whole = replay_of(recording(kEvents, 2, End{2, true, 5}));
  std::ostringstream quiet;
  int signal = 0;
  host::record::Replayer stoppable(inner, whole, quiet, {[&] { return signal; }});
  pc::Machine other{pc::MachineConfig{}};
  other.attach(stoppable);
  EXPECT_EQ(exit_of([&] { other.wait_vertical_retrace(); }), std::nullopt);
  EXPECT_EQ(exit_of([&] { other.wait_vertical_retrace(); }), 0);  // the host's end, whatever its status was
  EXPECT_EQ(quiet.str(), "");
  EXPECT_EQ(stoppable.check_end(0, other.retraces()), "");
  // A signal stops it at once, before the retrace's input.
  Replay again = replay_of(recording(kEvents, 8, End{8, true, 0}));
  host::record::Replayer signalled(inner, again, quiet, {[&] { return signal; }});
  pc::Machine third{pc::MachineConfig{}};
  third.attach(signalled);
  signal = 15;
  EXPECT_EQ(exit_of([&] { third.wait_vertical_retrace(); }), 128 + 15);
  EXPECT_EQ(third.elapsed_us(), 0u);
  EXPECT_TRUE(signalled.watch().ended_by_host());
}

// A live host on a fake clock, paced by a FramePacer: it presses a key of its own at
// every frame, where its input is the game's.
class PacedHost : public pc::Host, public host::FrameWaits {
 public:
  uint64_t now_us() override { return now; }
  bool sleep(const Sleep& s) override {
    now = std::max(now, s.until_us);
    return true;
  }
  void retrace(pc::Machine& machine) override {
    now += 500;
    if (pacer.pass_slept_frame(machine)) return;
    pacer.begin_frame(machine);
    if (pacer.game_input()) {
      pacer.input_came();
      machine.keyboard().press(0x10, false);
      machine.keyboard().release(0x10, false);
    }
    pacer.picture(true);
    pacer.end_frame(machine, false, true);
  }
  void follow_recording(std::optional<uint64_t> recorded_us) override { pacer.follow_recording(recorded_us); }
  uint64_t now = 3'000'000;
  host::FramePacer pacer{*this, 4};
};

// What the machine's keyboard and clock were handed, retrace by retrace.
class Heard : public pc::InputTap {
 public:
  explicit Heard(pc::Machine& machine) : machine_(machine) {}
  void clock_moved(uint64_t elapsed_us) override { clocks[machine_.retraces()] = elapsed_us; }
  void key(uint8_t code, bool, bool down) override {
    if (down) keys.push_back({machine_.retraces(), code});
  }
  void mouse_moved(int, int) override {}
  void mouse_button(int, bool) override {}
  std::map<uint64_t, uint64_t> clocks;  // the last clock of each retrace
  std::vector<std::pair<uint64_t, uint8_t>> keys;

 private:
  pc::Machine& machine_;
};

TEST(Replayer, AtTheRecordingsEndCanHandOverToLivePlay) {
  Replay replay = replay_of(recording(kEvents, 8, End{8, true, 0}));
  std::ostringstream messages;
  PacedHost live;
  host::record::Replayer replayer(live, replay, messages, {.stop = {}, .go_live_at_end = true});
  pc::Machine machine{pc::MachineConfig{}};
  Heard heard(machine);
  machine.set_input_tap(&heard);
  machine.attach(replayer);
  for (int r = 1; r <= 20; ++r) ASSERT_EQ(exit_of([&] { machine.wait_vertical_retrace(); }), std::nullopt) << r;
  machine.set_input_tap(nullptr);
  EXPECT_TRUE(replayer.live());
  EXPECT_EQ(messages.str(), "");
  // Up to the recording's end the machine had the recording alone: its keys, its clock.
  // The last retrace (8), where its host ended it, is the first of the live session.
  for (const auto& [retrace, code] : heard.keys) {
    if (retrace < 8) {
      EXPECT_TRUE(code == 0x1E || code == 0x48) << retrace << " " << int(code);
    }
  }
  EXPECT_EQ(machine.retraces(), 20u);
  // After it, the host's own key in every frame, and the live clock on from the
  // recording's last time (1 s), a frame at a time.
  for (uint64_t r = 8; r <= 20; ++r) {
    EXPECT_NE(std::find(heard.keys.begin(), heard.keys.end(), std::pair<uint64_t, uint8_t>{r, 0x10}), heard.keys.end())
        << "the host's input did not reach the machine at retrace " << r;
  }
  EXPECT_GT(machine.elapsed_us(), 1'000'000u);
  EXPECT_NEAR(static_cast<double>(machine.elapsed_us()), 1'000'000.0 + 12 * host::kFrameUs, 2.0 * host::kFrameUs);
  EXPECT_EQ(replayer.check_end(0, machine.retraces()), "");

  // Without the hand-over the same recording ends there.
  Replay again = replay_of(recording(kEvents, 8, End{8, true, 0}));
  PacedHost other_host;
  host::record::Replayer ending(other_host, again, messages);
  pc::Machine other{pc::MachineConfig{}};
  other.attach(ending);
  std::optional<int> exit;
  for (int r = 1; r <= 20 && !exit; ++r) exit = exit_of([&] { other.wait_vertical_retrace(); });
  EXPECT_EQ(exit, 0);
  EXPECT_EQ(other.retraces(), 8u);
}

TEST(EndWatch, HearsAHostEndTheSessionFromAnyOfItsCalls) {
  class Ending : public pc::Host {
   public:
    void retrace(pc::Machine&) override {
      if (end_in == 1) throw pc::HostExit{1};
    }
    void video_mode_changed(pc::Machine&, uint8_t) override {
      if (end_in == 2) throw pc::HostExit{2};
    }
    void drive_changed(pc::Machine&) override {
      if (end_in == 3) throw pc::HostExit{3};
    }
    int end_in = 0;
  };
  for (int end_in = 0; end_in <= 3; ++end_in) {
    SCOPED_TRACE(end_in);
    Ending host;
    host.end_in = end_in;
    host::record::EndWatch watch(host);
    pc::Machine machine{pc::MachineConfig{}};
    std::optional<int> status;
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { watch.retrace(machine); }, [&] { watch.video_mode_changed(machine, 0x0D); },
             [&] { watch.drive_changed(machine); }}) {
      if (!status) status = exit_of(call);
    }
    EXPECT_EQ(status, end_in ? std::optional<int>(end_in) : std::nullopt);
    EXPECT_EQ(watch.ended_by_host(), end_in != 0);
  }
}

// The tests below change the data by index, so FONT.EGA must stay first and SOCCER.DAT second. The
// CRCs are compared here and not computed from a file.
host::record::Header header_here() {
  host::record::Header h;
  h.program = "soccer-ega";
  h.build = pc::Adapter::Ega;
  h.data = {{"FONT.EGA", 424, 0x11111111}, {"SOCCER.DAT", 26670, 0x22222222}};
  return h;
}

TEST(Replay, ARecordingMadeWithAnotherBuildOrOtherDataIsNotPlayed) {
  const host::record::Header here = header_here();
  EXPECT_EQ(host::record::mismatch(here, here), "");
  // The machine is the recording's to choose: another one is no mismatch.
  host::record::Header other_machine = here;
  other_machine.floppies = 0;
  other_machine.mouse = false;
  other_machine.ticks_at_start = 99;
  EXPECT_EQ(host::record::mismatch(other_machine, here), "");

  host::record::Header cga = here;
  cga.program = "soccer-cga";
  cga.build = pc::Adapter::Cga;
  EXPECT_EQ(host::record::mismatch(cga, here),
            "it was recorded with the CGA build (soccer-cga); this is the EGA build");
  EXPECT_EQ(host::record::mismatch(here, cga),
            "it was recorded with the EGA build (soccer-ega); this is the CGA build");

  host::record::Header changed = here;
  changed.data[1].crc ^= 1;
  EXPECT_EQ(host::record::mismatch(changed, here),
            "it was recorded with another SOCCER.DAT than the one in the data folder");
  changed = here;
  changed.data[0].size += 1;
  EXPECT_EQ(host::record::mismatch(changed, here),
            "it was recorded with another FONT.EGA than the one in the data folder");
  host::record::Header missing = here;
  missing.data.erase(missing.data.begin());
  EXPECT_EQ(host::record::mismatch(here, missing),
            "it was recorded with a data file FONT.EGA that the data folder lacks");
}

// The file is read again, a chunk at a time, as the replay comes to each: one damaged
// after it was checked stops the replay there, saying so.
TEST(Replay, AChunkDamagedAfterTheFileWasCheckedStopsTheReplayThere) {
  test::TempFolder folder("gaffer-replay-changed");
  const std::string text = host::record::encode_header(header_here(), 0);
  std::vector<uint8_t> bytes(text.begin(), text.end());
  const auto append = [&](const std::vector<uint8_t>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); };
  append(host::record::encode_chunk(0, 59, std::vector<Event>{{.retrace = 59, .kind = Kind::Clock, .clock_us = 7}}, 0));
  const std::size_t second = bytes.size();
  append(host::record::encode_chunk(60, 119, std::vector<Event>{{.retrace = 60, .kind = Kind::Clock, .clock_us = 9}}, 7));
  append(host::record::encode_end({119, true, 0}));
  const auto path = folder.path() / "changing.rec";
  const auto write = [&] {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  write();
  std::string error;
  auto replay = Replay::load(path, error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(replay->coverage().end, (End{119, true, 0}));
  bytes[second + 8] ^= 0x40;
  write();
  pc::Machine machine{pc::MachineConfig{}};
  ReplayingHost host(*replay);
  run(machine, host, 60);
  ASSERT_EQ(host.steps.size(), 60u);
  EXPECT_EQ(host.steps[58].kind, Step::Go);
  EXPECT_EQ(machine.elapsed_us(), 7u);
  EXPECT_EQ(host.steps[59].kind, Step::Broken);
  EXPECT_EQ(host.steps[59].message,
            "the recording changed while it was replayed: the recording is damaged after retrace 59");
}

TEST(Replay, LoadReadsARecordingAndSaysWhyNotWhenItIsNone) {
  test::TempFolder folder("gaffer-replay");
  const auto put = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return folder.path() / name;
  };
  const std::string text = host::record::encode_header(header_here(), 0);
  std::vector<uint8_t> good(text.begin(), text.end());
  const std::vector<Event> events = {{.retrace = 2, .kind = Kind::Clock, .clock_us = 5}};
  const auto chunk = host::record::encode_chunk(0, 3, events, 0);
  good.insert(good.end(), chunk.begin(), chunk.end());
  std::string error;
  const auto replay = Replay::load(put("good.rec", good), error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(replay->header().data, header_here().data);
  EXPECT_EQ(replay->coverage().covered_to, 3u);
  EXPECT_EQ(replay->coverage().problem, "the recording is cut short after retrace 3");

  const auto png = put("shot.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
  EXPECT_FALSE(Replay::load(png, error));
  EXPECT_EQ(error, "cannot replay " + png.string() + ": it is not a session recording of this program");
  EXPECT_FALSE(Replay::load(folder.path() / "none.rec", error));
  EXPECT_EQ(error, "cannot read the recording " + (folder.path() / "none.rec").string() + ": not a file");
  EXPECT_FALSE(Replay::load(folder.path(), error));
  EXPECT_EQ(error, "cannot read the recording " + folder.path().string() + ": not a file");
}

}  // namespace
