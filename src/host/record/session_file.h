#pragma once
// A recorded session as a file: a text header that says what it was made with (the
// program, its build, the machine, the data files' checksums), then binary records,
// each with its own CRC-32: the saved games found at the start, the input of the
// session in chunks of about a second, and an end mark. A file cut short or damaged is
// known at the first record that is not whole, and plays up to there.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pc/machine.h"

namespace host::record {

inline constexpr std::string_view kFirstLine = "GAFFER SESSION RECORDING 1";
// A chunk covers this many retraces, unless the session ends first.
inline constexpr uint64_t kChunkRetraces = 60;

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

// A recording as read: whatever of it is whole.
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

// Reads a recording. Without a whole header and saved games it is nothing: nullopt,
// with the reason in `error`.
std::optional<Recording> parse_recording(std::span<const uint8_t> bytes, std::string& error);

}  // namespace host::record
