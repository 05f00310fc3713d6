#pragma once
// A recorded session as a file: a text header that says what it was made with (the
// program, its build, the machine, the data files' checksums), then binary records,
// each with its own CRC-32: the saved games found at the start, the input of the
// session in chunks of about a second, and an end mark. A file cut short or damaged is
// known at the first record that is not whole, and plays up to there. It is read a
// record at a time, so that a recording of any size needs the memory of one record.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pc/machine.h"

namespace host::record {

inline constexpr std::string_view kFirstLine = "GAFFER SESSION RECORDING 1";
// A chunk covers this many retraces, unless the session ends first; never more.
inline constexpr uint64_t kChunkRetraces = 60;
// The saved games a recording holds at most: files, the bytes of one, of all together.
inline constexpr std::size_t kMostSavedFiles = 64;
inline constexpr std::size_t kLargestSavedFile = 4u * 1024 * 1024;
inline constexpr std::size_t kLargestSavedGames = 32u * 1024 * 1024;

struct DataFile {
  std::string name;
  uint64_t size = 0;
  uint32_t crc = 0;
  friend bool operator==(const DataFile&, const DataFile&) = default;
};

struct Header {
  std::string program;  // soccer-ega or soccer-cga
  pc::Adapter build = pc::Adapter::Ega;
  int floppies = 2;
  bool mouse = true;
  uint32_t ticks_at_start = 0;  // the BIOS clock the machine started from
  std::vector<DataFile> data;   // every file of the data folder, by name
};

// A file on drive A: (0) or B: (1) when the session started.
struct SavedFile {
  int drive = 0;
  std::string name;
  std::vector<uint8_t> bytes;
  friend bool operator==(const SavedFile&, const SavedFile&) = default;
};

// One thing a host handed the machine, during retrace `retrace` (the machine's count).
struct Event {
  enum class Kind : uint8_t { Clock, Key, Move, Button };
  uint64_t retrace = 0;
  Kind kind = Kind::Clock;
  uint64_t clock_us = 0;  // Clock: the machine's clock moved on to this
  int x = 0, y = 0;       // Move
  uint8_t code = 0;       // Key: make code; Button: index
  bool extended = false;  // Key
  bool down = false;      // Key, Button
  friend bool operator==(const Event&, const Event&) = default;
};

// How the session ended, after retrace `last_retrace`.
struct End {
  uint64_t last_retrace = 0;
  bool by_host = true;  // the host stopped it (window closed, script ended); else the game quit
  int status = 0;
  friend bool operator==(const End&, const End&) = default;
};

uint32_t crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);

// The header, ended by the count of saved-file records that follow it and its CRC.
std::string encode_header(const Header& header, std::size_t saved_files);
std::vector<uint8_t> encode_saved_file(const SavedFile& file);
// The events of retraces `first` to `last`, each inside that range and in order;
// `clock_us` is the clock before the first (carried from chunk to chunk).
std::vector<uint8_t> encode_chunk(uint64_t first, uint64_t last, std::span<const Event> events, uint64_t clock_us);
std::vector<uint8_t> encode_end(const End& end);

// Where a recording's bytes are read from.
class Source {
 public:
  virtual ~Source() = default;
  virtual uint64_t size() const = 0;
  // All of `out` from `offset` on; false when they cannot be read.
  virtual bool read(uint64_t offset, std::span<uint8_t> out) = 0;
};

// Bytes in memory (the page's, a test's), kept by the source.
class MemorySource : public Source {
 public:
  explicit MemorySource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  uint64_t size() const override { return bytes_.size(); }
  bool read(uint64_t offset, std::span<uint8_t> out) override;

 private:
  std::vector<uint8_t> bytes_;
};

// A file, read where asked.
class FileSource : public Source {
 public:
  // nullptr with `error` when it is no file that can be read.
  static std::unique_ptr<FileSource> open(const std::filesystem::path& path, std::string& error);
  uint64_t size() const override { return size_; }
  bool read(uint64_t offset, std::span<uint8_t> out) override;

 private:
  FileSource(std::ifstream in, uint64_t size) : in_(std::move(in)), size_(size) {}
  std::ifstream in_;
  uint64_t size_;
};

// The start of a recording: its header and saved games, and where its chunks begin.
struct Start {
  Header header;
  std::vector<SavedFile> saves;
  uint64_t chunks_at = 0;
};

// Reads the start. Without a whole header and saved games the bytes are no recording:
// nullopt, with the reason in `error`.
std::optional<Start> read_start(Source& source, std::string& error);

// How much of a recording is whole.
struct Coverage {
  // Every retrace up to this one is in the chunks (those with no events had none);
  // nullopt when not even the first chunk is whole.
  std::optional<uint64_t> covered_to;
  std::optional<End> end;  // set when the end mark was read: the recording is complete
  std::string problem;     // without an end mark: why the chunks stop where they do
};

// A recording's chunks one after the other from `at` (a Start's chunks_at), holding
// one record at a time. Each chunk is checked whole before its events are given out.
class ChunkReader {
 public:
  ChunkReader(Source& source, uint64_t at) : source_(&source), at_(at) {}
  enum class Next { Chunk, End, Stop };
  // The next record: a whole chunk that follows on from the last (its events then come
  // from next_event), the end mark that agrees with the chunks, or neither, where the
  // recording stops (coverage().problem says why). After End or Stop it stays there.
  Next next();
  // The next event of the chunk read last; nullopt when it has no more.
  std::optional<Event> next_event();
  const Coverage& coverage() const { return coverage_; }

 private:
  struct Cursor {
    std::size_t at = 0;  // in the payload
    uint64_t retrace = 0;
    uint64_t last = 0;
    uint64_t clock = 0;
  };
  enum class Read { Whole, Cut, Damaged, Unreadable };
  Read read_record(uint8_t& type);
  Next stop(std::string problem);
  enum class Got { Event, Done, Bad };
  Got decode(Cursor& c, Event& e) const;

  Source* source_;
  uint64_t at_;
  std::vector<uint8_t> payload_;  // of the record read last
  Cursor cursor_;                 // in payload_, a chunk's
  bool in_chunk_ = false;
  uint64_t clock_ = 0;  // after the last whole chunk
  bool stopped_ = false;
  Coverage coverage_;
};

// A recording as read all at once: whatever of it is whole.
struct Recording {
  Header header;
  std::vector<SavedFile> saves;
  std::vector<Event> events;
  // Every retrace up to this one is in `events` (those with none had none); nullopt
  // when not even the first chunk is whole.
  std::optional<uint64_t> covered_to;
  std::optional<End> end;  // set when the end mark was read: the recording is complete
  std::string problem;     // without an end mark: why the events stop where they do
};

// Reads a recording in memory, every event of it. Without a whole header and saved
// games it is nothing: nullopt, with the reason in `error`.
std::optional<Recording> parse_recording(std::span<const uint8_t> bytes, std::string& error);

}  // namespace host::record
