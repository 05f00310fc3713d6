#pragma once
// Plays a recorded session back: at each retrace, hands the machine exactly what the
// recording says it was handed then, clock and input, in the same order. The game
// then draws the same random numbers, shows the same screens and saves the same bytes.
// The whole file is checked before the replay starts, and then read again a chunk at a
// time as the replay comes to it, so that it needs the memory of one chunk.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/record/session_file.h"
#include "pc/machine.h"

namespace host::record {

class Replay {
 public:
  // nullopt with `error` when the file cannot be read or is not a recording.
  static std::optional<Replay> load(const std::filesystem::path& path, std::string& error);
  // The same, of a recording in `source`; `error` does not name it.
  static std::optional<Replay> read(std::unique_ptr<Source> source, std::string& error);

  const Header& header() const { return start_.header; }
  const std::vector<SavedFile>& saves() const { return start_.saves; }
  // How much of the file is whole, as found before the replay started.
  const Coverage& coverage() const { return coverage_; }

  // What became of a retrace.
  struct Step {
    enum Kind { Go, Ended, Broken } kind = Go;
    std::string message;  // Broken: why the replay cannot go on
  };
  // Hands `machine` the input of its current retrace. Ended: that was the last one and
  // the host stopped the session there; Broken: the recording ends here without an
  // end mark (cut or damaged), or the game went on past the recorded end.
  Step retrace(pc::Machine& machine);
  // The recorded clock at the end of the current retrace (for a host that paces by it).
  uint64_t clock_us() const { return clock_us_; }

  // After the session ended with `status` at retrace `retraces`: empty when that is
  // how the recording ended, else what differs. A host may end a replay (at the
  // recording's end, where the recording breaks, on a signal, its window closed) up to
  // the recording's last retrace, not after it.
  std::string check_end(int status, uint64_t retraces, bool ended_by_host) const;

 private:
  Replay(std::unique_ptr<Source> source, Start start, Coverage coverage);
  // The next chunk, for the retraces after those of the one before; what went wrong when
  // it is not the chunk it was when the file was checked.
  std::string read_chunk();

  std::unique_ptr<Source> source_;
  Start start_;
  Coverage coverage_;
  ChunkReader chunks_;                  // as the replay goes
  std::optional<uint64_t> chunks_to_;   // the last retrace of the chunk read last
  std::optional<Event> next_;           // the next event to hand over, read but not yet due
  uint64_t clock_us_ = 0;
};

// Why a recording cannot be played here (another build, other data files); empty when it can.
std::string mismatch(const Header& recorded, const Header& here);

}  // namespace host::record
