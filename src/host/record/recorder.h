#pragma once
// Records a session as it is played: sits between the machine and its host, hears
// every input and clock step the host hands the machine, and writes them out a chunk at
// a time, so that a session that ends badly still keeps all but its last second.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/record/end_watch.h"
#include "host/record/session_file.h"
#include "pc/host.h"
#include "pc/input_tap.h"
#include "pc/machine.h"

namespace host::record {

// Where a recording goes.
class Sink {
 public:
  virtual ~Sink() = default;
  // False when the bytes could not be kept.
  virtual bool write(std::span<const uint8_t> bytes) = 0;
};

// A file, flushed after every record so that what was recorded is on the disk.
class FileSink : public Sink {
 public:
  // nullptr with `error` when the file cannot be made.
  static std::unique_ptr<FileSink> create(const std::filesystem::path& path, std::string& error);
  ~FileSink() override;
  bool write(std::span<const uint8_t> bytes) override;
  const std::string& error() const { return error_; }

 private:
  explicit FileSink(std::FILE* file) : file_(file) {}
  std::FILE* file_;
  std::string error_;
};

// Memory, for a host that hands the recording over itself (the page's download).
class MemorySink : public Sink {
 public:
  bool write(std::span<const uint8_t> bytes) override {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return true;
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

class Recorder : public pc::Host, public pc::InputTap {
 public:
  // Attaches itself to `machine` in front of `host` and writes the header and the saved
  // games to `sink` at once; when it goes, `host` has the machine again. It watches
  // `host` end the session itself.
  Recorder(pc::Host& host, pc::Machine& machine, Sink& sink, const Header& header, std::span<const SavedFile> saves);
  // The same, but with `watch` (when not null) the watch of a host that is watched
  // already (a replayer, which holds the session's watch): it says how the session ended.
  Recorder(pc::Host& host, const EndWatch* watch, pc::Machine& machine, Sink& sink, const Header& header,
           std::span<const SavedFile> saves);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void retrace(pc::Machine& machine) override;
  void video_mode_changed(pc::Machine& machine, uint8_t mode) override { front_.video_mode_changed(machine, mode); }
  void drive_changed(pc::Machine& machine) override { front_.drive_changed(machine); }
  void follow_recording(std::optional<uint64_t> recorded_us) override { front_.follow_recording(recorded_us); }

  void clock_moved(uint64_t elapsed_us) override;
  void key(uint8_t code, bool extended, bool down) override;
  void mouse_moved(int x, int y) override;
  void mouse_button(int index, bool down) override;

  // The session ended with `status`: writes the last chunk and the end mark.
  void finish(int status);
  // `written` (what went to a memory sink so far) closed as if the host stopped the
  // session now: a whole recording of the session up to here.
  std::vector<uint8_t> closed_copy(std::span<const uint8_t> written) const;
  // A write failed: the recording on the sink is not whole.
  bool failed() const { return failed_; }

 private:
  void add(Event event);
  // Writes the chunk being gathered if `retrace` is past its retraces.
  void write_whole_chunk(uint64_t retrace);
  void write(std::span<const uint8_t> bytes);

  pc::Host& host_;
  std::optional<EndWatch> own_watch_;  // host_ watched, unless it is watched already
  pc::Host& front_;                    // what the recorder hands the machine's calls on to
  const EndWatch& watch_;
  pc::Machine& machine_;
  Sink& sink_;
  std::vector<Event> pending_;   // since chunk_first_
  uint64_t chunk_first_ = 0;     // the first retrace of the chunk being gathered
  uint64_t chunk_clock_ = 0;     // the clock before it
  uint64_t clock_ = 0;           // the clock as last recorded
  bool finished_ = false;
  bool failed_ = false;
};

}  // namespace host::record
