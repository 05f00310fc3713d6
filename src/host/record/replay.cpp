/*
 * Loads a recording into memory and feeds its events to a machine. A cursor moves through the
 * events, which must be in retrace order, as retrace is called for one retrace after another; its
 * result tells the caller whether to go on. When the session is over, check_end compares the
 * game's own ending with the recorded one. mismatch looks at the headers alone and can run before
 * anything is played.
 */
#include "host/record/replay.h"

#include <fstream>
#include <iterator>

namespace host::record {

namespace {

constexpr std::uintmax_t kLargestRecording = 512u * 1024 * 1024;

const char* build_name(pc::Adapter a) { return a == pc::Adapter::Cga ? "CGA" : "EGA"; }

}  // namespace

std::optional<Replay> Replay::load(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "cannot read the recording " + path.string() + ": not a file";
    return std::nullopt;
  }
  // Checked before the read below, which takes the whole file into memory.
  if (std::filesystem::file_size(path, ec) > kLargestRecording) {
    error = "the recording " + path.string() + " is too large to be one";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot read the recording " + path.string();
    return std::nullopt;
  }
  std::string why;
  auto recording = parse_recording(bytes, why);
  if (!recording) {
    error = "cannot replay " + path.string() + ": " + why;
    return std::nullopt;
  }
  return Replay(std::move(*recording));
}

Replay::Step Replay::retrace(pc::Machine& machine) {
  const uint64_t now = machine.retraces();
  const auto& end = recording_.end;
  const auto& covered = recording_.covered_to;
  if (end && now > end->last_retrace) {
    return {Step::Broken, "the replay went on past the end of the recording at retrace " +
                              std::to_string(end->last_retrace) + ": it does not play as it was recorded"};
  }
  // Without an end mark the replay goes only as far as covered_to; with not even that, it breaks
  // at its first retrace.
  if (!end && (!covered || now > *covered)) return {Step::Broken, recording_.problem};
  const auto& events = recording_.events;
  // The cursor outlives the call, so an event is handed over once. With events at retraces 5, 5
  // and 7, retrace 5 hands over two, 6 none and 7 the last.
  for (; next_ < events.size() && events[next_].retrace <= now; ++next_) {
    const Event& e = events[next_];
    switch (e.kind) {
      case Event::Kind::Clock:
        machine.set_elapsed_us(e.clock_us);
        clock_us_ = e.clock_us;
        break;
      case Event::Kind::Key:
        if (e.down) machine.keyboard().press(e.code, e.extended);
        else machine.keyboard().release(e.code, e.extended);
        break;
      case Event::Kind::Move: machine.mouse().host_move(e.x, e.y); break;
      case Event::Kind::Button: machine.mouse().host_button(e.code, e.down); break;
    }
  }
  // Tested after the loop so that the last retrace still gets its input. A recording that the game
  // itself ended gives Go here, and the game is left to end on its own.
  if (end && now == end->last_retrace && end->by_host) return {Step::Ended, {}};
  return {};
}

std::string Replay::check_end(int status, uint64_t retraces, bool ended_by_host) const {
  if (ended_by_host) return {};
  const auto& end = recording_.end;
  const std::string ended =
      "the game ended at retrace " + std::to_string(retraces) + " with status " + std::to_string(status);
  const std::string differs = ": it does not play as it was recorded";
  if (end && !end->by_host) {
    // Both must agree: a recorded end at retrace 900 with status 0 is not met by an end at 899,
    // nor by status 1.
    if (end->last_retrace == retraces && end->status == status) return {};
    return ended + ", the recorded one at retrace " + std::to_string(end->last_retrace) + " with status " +
           std::to_string(end->status) + differs;
  }
  if (end) {
    return ended + ", the recorded one went on until its host ended it at retrace " +
           std::to_string(end->last_retrace) + differs;
  }
  // Cut short or damaged: the recorded game went on at least to the last whole retrace,
  // and may have ended at it.
  const auto& covered = recording_.covered_to;
  if (covered && retraces < *covered) {
    return ended + ", the recorded one went on to retrace " + std::to_string(*covered) + differs;
  }
  return {};
}

std::string mismatch(const Header& recorded, const Header& here) {
  if (recorded.build != here.build) {
    return std::string("it was recorded with the ") + build_name(recorded.build) + " build (" + recorded.program +
           "); this is the " + build_name(here.build) + " build";
  }
  // Goes by the recorded files, so further files in `here` do not count.
  for (const DataFile& file : recorded.data) {
    bool found = false;
    for (const DataFile& mine : here.data) {
      if (mine.name != file.name) continue;
      found = true;
      if (mine != file) return "it was recorded with another " + file.name + " than the one in the data folder";
    }
    if (!found) return "it was recorded with a data file " + file.name + " that the data folder lacks";
  }
  return {};
}

}  // namespace host::record
