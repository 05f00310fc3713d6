// The recorder in front of a host on a real machine: it hears every input and clock
// step the host hands over, writes whole chunks as the retraces pass, and ends the
// file as the session ends.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/record/recorder.h"
#include "host/record/session_file.h"
#include "support/record_print.h"
#include "pc/host.h"
#include "pc/machine.h"

namespace {

using host::record::End;
using host::record::Event;
using host::record::kChunkRetraces;
using host::record::MemorySink;
using host::record::Recorder;
using host::record::Recording;
using Kind = Event::Kind;

// A host that hands the machine what a test gives it for each retrace, and may end
// the session with a HostExit.
class StubHost : public pc::Host {
 public:
  void retrace(pc::Machine& machine) override {
    ++retraces;
    if (const auto it = at.find(machine.retraces()); it != at.end()) it->second(machine);
    if (exit_at && machine.retraces() == *exit_at) throw pc::HostExit{exit_status};
  }
  std::map<uint64_t, std::function<void(pc::Machine&)>> at;
  std::optional<uint64_t> exit_at;
  int exit_status = 0;
  int retraces = 0;
};

pc::MachineConfig config() {
  pc::MachineConfig c;
  c.data_folder = "/nonexistent";
  return c;
}

host::record::Header header() {
  host::record::Header h;
  h.program = "soccer-ega";
  h.data = {{"SOCCER.DAT", 3, 0x12345678}};
  return h;
}

Recording parse(const std::vector<uint8_t>& bytes) {
  std::string error;
  auto rec = host::record::parse_recording(bytes, error);
  EXPECT_TRUE(rec) << error;
  return rec ? std::move(*rec) : Recording{};
}

// Every retrace moves the clock on a frame; a few hand over input as well. What the
// host handed over, as the recording should say it.
struct Session {
  StubHost host;
  std::vector<Event> handed;

  Session() {
    for (uint64_t r = 1; r <= 400; ++r) {
      host.at[r] = [this, r](pc::Machine& m) {
        m.set_elapsed_us(r * 16'667);
        handed.push_back({.retrace = r, .kind = Kind::Clock, .clock_us = r * 16'667});
        if (r % 37 == 0) {
          m.keyboard().press(0x48, true);
          m.mouse().host_move(-3, static_cast<int>(r));
          m.mouse().host_button(2, true);
          m.keyboard().release(0x48, true);
          handed.push_back({.retrace = r, .kind = Kind::Key, .code = 0x48, .extended = true, .down = true});
          handed.push_back({.retrace = r, .kind = Kind::Move, .x = -3, .y = static_cast<int>(r)});
          handed.push_back({.retrace = r, .kind = Kind::Button, .code = 2, .down = true});
          handed.push_back({.retrace = r, .kind = Kind::Key, .code = 0x48, .extended = true, .down = false});
        }
        // The same clock again is no step: nothing to record.
        m.set_elapsed_us(r * 16'667);
      };
    }
  }
  std::vector<Event> handed_to(uint64_t retrace) const {
    std::vector<Event> out;
    for (const Event& e : handed) {
      if (e.retrace <= retrace) out.push_back(e);
    }
    return out;
  }
};

TEST(Recorder, WritesTheHeaderAtOnceAndAChunkEachTimeItsRetracesAreOver) {
  Session s;
  pc::Machine machine(config());
  machine.attach(s.host);
  MemorySink sink;
  const std::vector<host::record::SavedFile> saves = {{0, "GAME.DAT", {1, 2, 3}}};
  Recorder recorder(s.host, machine, sink, header(), saves);
  {
    const Recording rec = parse(sink.bytes());
    EXPECT_EQ(rec.header.data, header().data);
    EXPECT_EQ(rec.saves, saves);
    EXPECT_FALSE(rec.covered_to);
  }
  for (uint64_t r = 1; r <= 3 * kChunkRetraces + 10; ++r) {
    machine.wait_vertical_retrace();
    const Recording rec = parse(sink.bytes());
    SCOPED_TRACE(r);
    // Retraces 0-59 are whole once retrace 60 has begun.
    const uint64_t whole = r / kChunkRetraces * kChunkRetraces;
    if (whole == 0) {
      EXPECT_FALSE(rec.covered_to);
      continue;
    }
    EXPECT_EQ(rec.covered_to, whole - 1);
    EXPECT_EQ(rec.events, s.handed_to(whole - 1));
    EXPECT_EQ(rec.problem, "the recording is cut short after retrace " + std::to_string(whole - 1));
  }
  EXPECT_FALSE(recorder.failed());
}

TEST(Recorder, ChunksAreWrittenAsTheRetracesPassEvenWhenNothingIsHandedOver) {
  // A host that hands the machine nothing for long stretches: the chunks of those
  // retraces are written all the same, so a session that ends badly there keeps them.
  StubHost host;
  host.at[5] = [](pc::Machine& m) { m.keyboard().press(0x1C, false); };
  host.at[200] = [](pc::Machine& m) { m.keyboard().release(0x1C, false); };
  pc::Machine machine(config());
  machine.attach(host);
  MemorySink sink;
  Recorder recorder(host, machine, sink, header(), {});
  for (int r = 1; r <= 190; ++r) machine.wait_vertical_retrace();
  const Recording rec = parse(sink.bytes());
  EXPECT_EQ(rec.covered_to, 3 * kChunkRetraces - 1);
  EXPECT_EQ(rec.events, (std::vector<Event>{{.retrace = 5, .kind = Kind::Key, .code = 0x1C, .down = true}}));
}

TEST(Recorder, FinishAfterTheGameEndedClosesTheFileAsEndedByTheGame) {
  Session s;
  pc::Machine machine(config());
  machine.attach(s.host);
  MemorySink sink;
  Recorder recorder(s.host, machine, sink, header(), {});
  for (int r = 1; r <= 130; ++r) machine.wait_vertical_retrace();
  recorder.finish(3);
  const std::vector<uint8_t> written = sink.bytes();
  const Recording rec = parse(written);
  EXPECT_EQ(rec.end, (End{130, false, 3}));
  EXPECT_EQ(rec.covered_to, 130u);
  EXPECT_EQ(rec.events, s.handed_to(130));
  // Once finished, nothing more is written: a second finish, input after it.
  recorder.finish(0);
  machine.keyboard().press(0x01, false);
  EXPECT_EQ(sink.bytes(), written);
  EXPECT_EQ(recorder.closed_copy(sink.bytes()), written);
}

TEST(Recorder, AHostThatEndsTheSessionIsHeardAndItsExitGoesOn) {
  Session s;
  s.host.exit_at = 75;
  s.host.exit_status = 7;
  pc::Machine machine(config());
  machine.attach(s.host);
  MemorySink sink;
  Recorder recorder(s.host, machine, sink, header(), {});
  std::optional<int> status;
  try {
    for (int r = 1; r <= 100; ++r) machine.wait_vertical_retrace();
  } catch (const pc::HostExit& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 7);
  EXPECT_EQ(machine.retraces(), 75u);
  recorder.finish(7);
  const Recording rec = parse(sink.bytes());
  EXPECT_EQ(rec.end, (End{75, true, 7}));
  // What the host handed over in its last retrace, before it ended the session, is kept.
  EXPECT_EQ(rec.events, s.handed_to(75));
  EXPECT_EQ(rec.events.back().retrace, 75u);
}

TEST(Recorder, AHostThatEndsTheSessionOutsideARetraceIsHeardToo) {
  // A window that cannot open when the game sets its graphics mode.
  class NoWindow : public StubHost {
   public:
    void video_mode_changed(pc::Machine&, uint8_t) override { throw pc::HostExit{1}; }
  } host;
  pc::Machine machine(config());
  machine.attach(host);
  MemorySink sink;
  Recorder recorder(host, machine, sink, header(), {});
  for (int r = 1; r <= 3; ++r) machine.wait_vertical_retrace();
  EXPECT_THROW(machine.set_video_mode(0x0D), pc::HostExit);
  recorder.finish(1);
  EXPECT_EQ(parse(sink.bytes()).end, (End{3, true, 1}));
}

TEST(Recorder, AClosedCopyIsAWholeRecordingOfTheSessionSoFarAndRecordingGoesOn) {
  Session s;
  pc::Machine machine(config());
  machine.attach(s.host);
  MemorySink sink;
  Recorder recorder(s.host, machine, sink, header(), {{{1, "GAME0001.DAT", {9}}}});
  for (int r = 1; r <= 90; ++r) machine.wait_vertical_retrace();
  const std::vector<uint8_t> before = sink.bytes();
  const Recording copy = parse(recorder.closed_copy(sink.bytes()));
  EXPECT_EQ(copy.end, (End{90, true, 0}));
  EXPECT_EQ(copy.events, s.handed_to(90));
  EXPECT_EQ(copy.saves.size(), 1u);
  EXPECT_EQ(sink.bytes(), before);  // the copy is not written
  for (int r = 91; r <= 150; ++r) machine.wait_vertical_retrace();
  recorder.finish(0);
  const Recording rec = parse(sink.bytes());
  EXPECT_EQ(rec.end, (End{150, false, 0}));
  EXPECT_EQ(rec.events, s.handed_to(150));
}

// A sink that takes this many writes, then fails.
class FailingSink : public host::record::Sink {
 public:
  explicit FailingSink(int good) : good_(good) {}
  bool write(std::span<const uint8_t>) override { return good_-- > 0; }

 private:
  int good_;
};

TEST(Recorder, AWriteThatFailsIsKept) {
  for (const int good : {0, 1, 2, 4}) {
    SCOPED_TRACE(good);
    Session s;
    pc::Machine machine(config());
    machine.attach(s.host);
    FailingSink sink(good);
    Recorder recorder(s.host, machine, sink, header(), {{{0, "GAME.DAT", {1}}}});
    for (int r = 1; r <= 130; ++r) machine.wait_vertical_retrace();
    // The header, the saved file, two chunks: the writes so far.
    EXPECT_EQ(recorder.failed(), good < 4);
    recorder.finish(0);
    EXPECT_TRUE(recorder.failed());
  }
}

TEST(Recorder, GoingAwayHandsTheMachineBackToItsHostAndHearsNoMore) {
  Session s;
  pc::Machine machine(config());
  machine.attach(s.host);
  MemorySink sink;
  auto recorder =
      std::make_unique<Recorder>(s.host, machine, sink, header(), std::span<const host::record::SavedFile>());
  for (int r = 1; r <= 10; ++r) machine.wait_vertical_retrace();
  recorder.reset();
  const std::vector<uint8_t> written = sink.bytes();
  // The machine goes on with the host alone: it must not reach the recorder.
  machine.wait_vertical_retrace();
  machine.keyboard().press(0x1C, false);
  machine.mouse().host_move(1, 1);
  EXPECT_EQ(s.host.retraces, 11);
  EXPECT_EQ(sink.bytes(), written);
}

}  // namespace
