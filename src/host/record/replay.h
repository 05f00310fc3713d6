#pragma once
// Plays a recorded session back: at each retrace, hands the machine exactly what the
// recording says it was handed then, clock and input, in the same order. The game
// then draws the same random numbers, shows the same screens and saves the same bytes.

#include <cstdint>
#include <filesystem>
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
  explicit Replay(Recording recording) : recording_(std::move(recording)) {}

  const Header& header() const { return recording_.header; }
  const std::vector<SavedFile>& saves() const { return recording_.saves; }
  const Recording& recording() const { return recording_; }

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
  // how the recording ended, else what differs. Only a game that ended by itself is
  // judged: a host that ended it (at the recording's end, where the recording breaks,
  // on a signal, its window closed) chose to.
  std::string check_end(int status, uint64_t retraces, bool ended_by_host) const;

 private:
  Recording recording_;
  std::size_t next_ = 0;  // the next event to hand over
  uint64_t clock_us_ = 0;
};

// Why a recording cannot be played here (another build, other data files); empty when it can.
std::string mismatch(const Header& recorded, const Header& here);

}  // namespace host::record
