/*
 * Reads a recording twice through separate ChunkReaders: one runs to the end at load to learn the
 * coverage, the other feeds the machine during play. At each retrace, the events due by then are
 * taken in file order and applied to the clock, keyboard or mouse; the first later one waits in
 * next_. The result is a Step that tells the caller to go on, end or give up. check_end compares
 * the actual end with the recorded one, and mismatch compares two headers.
 */
#include "host/record/replay.h"

#include <new>
#include <utility>

namespace host::record {

namespace {

constexpr std::uintmax_t kLargestRecording = 512u * 1024 * 1024;

std::string build_name(pc::Adapter a) { return std::string(pc::describe(a).name); }

}  // namespace

std::optional<Replay> Replay::load(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  // Size is tested before the file is opened; a path that is no regular file falls through to
  // FileSource::open, which names the error.
  if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > kLargestRecording) {
    error = "the recording " + path.string() + " is too large to be one";
    return std::nullopt;
  }
  auto source = FileSource::open(path, error);
  if (!source) return std::nullopt;
  std::string why;
  auto replay = read(std::move(source), why);
  if (!replay) error = "cannot replay " + path.string() + ": " + why;
  return replay;
}

std::optional<Replay> Replay::read(std::unique_ptr<Source> source, std::string& error) {
  try {
    auto start = read_start(*source, error);
    if (!start) return std::nullopt;
    // Every chunk checked now, so that the replay knows where the file stops and how.
    ChunkReader check(*source, start->chunks_at);
    // Runs until the end mark or the first problem. Neither fails the load: both are kept in the
    // coverage, and a cut recording still plays up to its break.
    while (check.next() == ChunkReader::Next::Chunk) {
    }
    return Replay(std::move(source), std::move(*start), check.coverage());
  } catch (const std::bad_alloc&) {
    error = "there is not enough memory to read it";
    return std::nullopt;
  }
}

// chunks_ is built from the member source_, as the parameter is already moved from. The source
// lives on the heap, so moving the Replay does not move it.
Replay::Replay(std::unique_ptr<Source> source, Start start, Coverage coverage)
    : source_(std::move(source)),
      start_(std::move(start)),
      coverage_(std::move(coverage)),
      chunks_(*source_, start_.chunks_at) {}

std::string Replay::read_chunk() {
  const std::string changed = "the recording changed while it was replayed: ";
  try {
    if (chunks_.next() == ChunkReader::Next::Chunk) {
      chunks_to_ = chunks_.coverage().covered_to;
      return {};
    }
  } catch (const std::bad_alloc&) {
    const auto& to = chunks_.coverage().covered_to;
    return "there is not enough memory to read the recording " +
           (to ? "after retrace " + std::to_string(*to) : std::string("at its start"));
  }
  // An empty problem here means that an end mark came where the first pass had found another
  // chunk.
  const std::string& problem = chunks_.coverage().problem;
  return changed + (problem.empty() ? "it ends after retrace " + std::to_string(chunks_to_.value_or(0)) : problem);
}

Replay::Step Replay::retrace(pc::Machine& machine) {
  const uint64_t now = machine.retraces();
  const auto& end = coverage_.end;
  const auto& covered = coverage_.covered_to;
  if (end && now > end->last_retrace) {
    return {Step::Broken, "the replay went on past the end of the recording at retrace " +
                              std::to_string(end->last_retrace) + ": it does not play as it was recorded"};
  }
  if (!end && (!covered || now > *covered)) return {Step::Broken, coverage_.problem};
  // Say the chunk read last covers 0 to 69. At retrace 70 its events have run out, 69 is below 70,
  // and the next chunk is read; an event for 72 then stays in next_ until retrace 72.
  while (true) {
    if (!next_) next_ = chunks_.next_event();
    if (!next_) {
      // The chunks after the one read last hold later retraces only.
      if (chunks_to_ && *chunks_to_ >= now) break;
      if (const std::string failed = read_chunk(); !failed.empty()) return {Step::Broken, failed};
      continue;
    }
    if (next_->retrace > now) break;
    const Event e = *std::exchange(next_, std::nullopt);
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
  // When the recorded game ended by itself the answer is Go, since the game is expected to end on
  // its own again.
  if (end && now == end->last_retrace && end->by_host) return {Step::Ended, {}};
  return {};
}

// Three cases: the host ended this run, the recording has an end mark, or it has none. With a
// recorded game end at retrace 500 and status 0, a game that ends by itself must do so at exactly
// 500 with 0.
std::string Replay::check_end(int status, uint64_t retraces, bool ended_by_host) const {
  const auto& end = coverage_.end;
  if (ended_by_host) {
    // A host may stop a replay before the recording's end; one that stopped it later
    // stopped a game that went on where the recorded one had ended.
    if (!end || retraces <= end->last_retrace) return {};
    return "the host ended the replay at retrace " + std::to_string(retraces) + ", past the recorded end at retrace " +
           std::to_string(end->last_retrace) + ": it does not play as it was recorded";
  }
  const std::string ended =
      "the game ended at retrace " + std::to_string(retraces) + " with status " + std::to_string(status);
  const std::string differs = ": it does not play as it was recorded";
  if (end && !end->by_host) {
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
  const auto& covered = coverage_.covered_to;
  if (covered && retraces < *covered) {
    return ended + ", the recorded one went on to retrace " + std::to_string(*covered) + differs;
  }
  return {};
}

// Reports the first difference only. Data files are matched by name, then by the whole entry;
// extra files in the data folder do not matter, nor do the header's other fields.
std::string mismatch(const Header& recorded, const Header& here) {
  if (recorded.build != here.build) {
    return std::string("it was recorded with the ") + build_name(recorded.build) + " build (" + recorded.program +
           "); this is the " + build_name(here.build) + " build";
  }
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
